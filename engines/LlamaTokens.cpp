// The built-in runtime's tokens: text into tokens, each token's bytes, and the tables that find
// the tokens a healed word may start with.

#include "engines/LlamaRuntime.h"
#include "engines/LlamaRuntimeShared.h"

#include "platform/language/Chars.h"
#include "platform/language/Text.h"

#include <ggml-cpu.h>
#include <llama.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <future>
#include <limits>
#include <new>
#include <random>
#include <set>

#include <dirent.h>
#include <sched.h>
#include <time.h>
#include <unistd.h>

#include <QRegularExpression>

namespace tq {

using namespace llamaruntime;

// ---------------------------------------------------------------------------------------------
// Tokens and pieces

std::vector<LlamaRuntime::Token> LlamaRuntime::tokenize(const QString& text, int limit)
{
    if (!vocab_)
        throw Failure(Failure::Kind::tokenizeFailed);
    const QByteArray utf8 = text.toUtf8();
    std::vector<Token> buffer(std::size_t(utf8.size()) + 8, 0);
    int n = llama_tokenize(vocab_, utf8.constData(), int(utf8.size()), buffer.data(), int(buffer.size()),
                           /*add_special*/ false, /*parse_special*/ false);
    if (n < 0) {
        buffer.assign(std::size_t(-n), 0);
        n = llama_tokenize(vocab_, utf8.constData(), int(utf8.size()), buffer.data(), int(buffer.size()), false,
                           false);
    }
    if (n < 1)
        throw Failure(Failure::Kind::tokenizeFailed);
    const int keep = std::min(n, std::max(limit - 1, 1));
    std::vector<Token> tokens;
    tokens.reserve(std::size_t(keep) + 1);
    if (llama_vocab_get_add_bos(vocab_))
        tokens.push_back(llama_vocab_bos(vocab_));
    tokens.insert(tokens.end(), buffer.begin() + (n - keep), buffer.begin() + n);
    return tokens;
}

LlamaRuntime::Bytes LlamaRuntime::pieceFromLibrary(Token token) const
{
    char small[32];
    int n = llama_token_to_piece(vocab_, token, small, sizeof small, 0, false);
    if (n >= 0)
        return Bytes(small, std::size_t(n));
    std::string big(std::size_t(-n), '\0');
    n = llama_token_to_piece(vocab_, token, big.data(), int(big.size()), 0, false);
    big.resize(std::size_t(std::max(n, 0)));
    return big;
}

LlamaRuntime::Bytes LlamaRuntime::piece(Token token) const
{
    if (token >= 0 && std::size_t(token) < pieceTable_.size())
        return pieceTable_[std::size_t(token)];
    if (!vocab_)
        return {};
    return pieceFromLibrary(token);
}

void LlamaRuntime::buildPieceTables()
{
    if (!pieceTable_.empty() || !vocab_)
        return;
    const int n = llama_vocab_n_tokens(vocab_);
    std::vector<Bytes> pieces;
    pieces.reserve(std::size_t(n));
    for (Token t = 0; t < n; ++t)
        pieces.push_back(pieceFromLibrary(t));
    setPieceTables(std::move(pieces));
}

void LlamaRuntime::setPieceTables(std::vector<Bytes> pieces)
{
    pieceTable_ = std::move(pieces);
    byFirstByte_ = {};
    byFirstTwo_ = {};
    singleBytes_ = {};
    for (std::size_t i = 0; i < pieceTable_.size(); ++i) {
        const Bytes& p = pieceTable_[i];
        if (p.empty())
            continue;
        const auto first = std::uint8_t(p[0]);
        byFirstByte_[first].push_back(Token(i));
        if (p.size() == 1)
            singleBytes_[first].push_back(Token(i));
        else
            byFirstTwo_[std::uint16_t(first * 256 + std::uint8_t(p[1]))].push_back(Token(i));
    }
}

const std::vector<LlamaRuntime::Token>& LlamaRuntime::tokensMatching(const Bytes& r)
{
    buildPieceTables();
    matching_.clear();
    const std::size_t m = r.size();
    if (m == 0)
        return matching_;
    const auto first = std::uint8_t(r[0]);
    if (m == 1) {
        // After a typed space: every token that begins with one, a good part of the vocabulary.
        auto it = byFirstByte_.find(first);
        return it == byFirstByte_.end() ? matching_ : it->second;
    }
    std::vector<Token>& agreeing = matching_;
    auto addAgreeing = [&](const std::vector<Token>& candidates) {
        for (Token t : candidates) {
            const Bytes& p = pieceTable_[std::size_t(t)];
            const std::size_t common = std::min(m, p.size());
            if (p.compare(0, common, r, 0, common) == 0)
                agreeing.push_back(t);
        }
    };
    if (auto it = byFirstTwo_.find(std::uint16_t(first * 256 + std::uint8_t(r[1]))); it != byFirstTwo_.end())
        addAgreeing(it->second);
    if (auto it = singleBytes_.find(first); it != singleBytes_.end())
        addAgreeing(it->second);
    if (agreeing.empty())
        return matching_;
    // The tokens that spell all of it, when there are any; else the longest start of it.
    const auto shorter = [&](Token t) { return pieceTable_[std::size_t(t)].size() < m; };
    if (!std::all_of(agreeing.begin(), agreeing.end(), shorter)) {
        agreeing.erase(std::remove_if(agreeing.begin(), agreeing.end(), shorter), agreeing.end());
        return matching_;
    }
    Token best = agreeing.front();
    for (Token t : agreeing)
        if (pieceTable_[std::size_t(t)].size() > pieceTable_[std::size_t(best)].size())
            best = t;
    agreeing.assign(1, best);
    return matching_;
}

} // namespace tq
