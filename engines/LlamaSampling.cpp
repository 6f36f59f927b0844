// The built-in runtime's choice of tokens: scores read several at a time, sampling among the
// allowed tokens, and the ranking and trimming of replies.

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

namespace {

// Scores are read several at a time with the compiler's vector extension: four (SSE on x86-64,
// NEON on ARM), or eight where an x86-64 CPU has AVX2. The 32-byte vectors never cross a call
// (every helper is inlined into the function built for AVX2), so the compiler's note on their ABI
// does not apply (it comes at the end of the file, where the helpers are instantiated).
#pragma GCC diagnostic ignored "-Wpsabi"
using Floats4 = float __attribute__((vector_size(16)));
using Ints4 = std::int32_t __attribute__((vector_size(16)));
using Floats8 = float __attribute__((vector_size(32)));
using Ints8 = std::int32_t __attribute__((vector_size(32)));

template <class F>
constexpr std::size_t kLanes = sizeof(F) / sizeof(float);

template <class F>
[[gnu::always_inline]] inline F loadFloats(const float* p)
{
    F v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// e^x for x <= 0, to a millionth: 2^n by the exponent bits and 2^f, |f| <= 1/2, by its series.
template <class F, class I>
[[gnu::always_inline]] inline F expNonPositive(F x)
{
    x = x < -87.0f ? F{} - 87.0f : x;
    const F t = x * 1.44269504f;
    const I n = __builtin_convertvector(t - 0.5f, I); // t rounded to the nearest integer
    const F f = t - __builtin_convertvector(n, F);
    const F p = 1.0f + f * (0.69314718f + f * (0.24022651f + f * (0.05550411f + f * (0.00961813f + f * 0.00133336f))));
    return p * std::bit_cast<F>((n + 127) << 23);
}

// The sum of e^(v - max) over `count` scores; scores more than kSumWindow below `max` add nothing.
template <class F, class I>
[[gnu::always_inline]] inline float sumExpOf(const float* v, std::size_t count, float max)
{
    F lanes{};
    std::size_t i = 0;
    for (; i + kLanes<F> <= count; i += kLanes<F>) {
        const F d = loadFloats<F>(v + i) - max;
        lanes += d > -kSumWindow ? expNonPositive<F, I>(d) : F{};
    }
    float sum = 0;
    for (std::size_t k = 0; k < kLanes<F>; ++k)
        sum += lanes[k];
    for (; i < count; ++i) {
        const float d = v[i] - max;
        if (d > -kSumWindow)
            sum += expNonPositive<Floats4, Ints4>(Floats4{} + d)[0];
    }
    return sum;
}

template <class F>
[[gnu::always_inline]] inline float maxIn(const float* v, std::size_t count)
{
    F lanes = F{} - std::numeric_limits<float>::infinity();
    std::size_t i = 0;
    for (; i + kLanes<F> <= count; i += kLanes<F>) {
        const F x = loadFloats<F>(v + i);
        lanes = lanes < x ? x : lanes;
    }
    float max = lanes[0];
    for (std::size_t k = 1; k < kLanes<F>; ++k)
        max = std::max(max, lanes[k]);
    for (; i < count; ++i)
        max = std::max(max, v[i]);
    return max;
}

// Writes the indexes of the scores above `floor` to `out` (room for `count`) and returns how many;
// a group of scores all below it costs one test.
template <class F, class I>
[[gnu::always_inline]] inline std::size_t indexesAbove(const float* v, std::size_t count, float floor, std::uint32_t* out)
{
    std::size_t n = 0;
    std::size_t i = 0;
    for (; i + kLanes<F> <= count; i += kLanes<F>) {
        const I above = loadFloats<F>(v + i) > floor;
        std::uint64_t words[sizeof(I) / sizeof(std::uint64_t)];
        std::memcpy(words, &above, sizeof words);
        std::uint64_t any = 0;
        for (std::uint64_t w : words)
            any |= w;
        if (any == 0)
            continue;
        for (std::size_t k = 0; k < kLanes<F>; ++k) {
            out[n] = std::uint32_t(i + k);
            n += above[k] != 0;
        }
    }
    for (; i < count; ++i) {
        out[n] = std::uint32_t(i);
        n += v[i] > floor;
    }
    return n;
}

#if defined(__x86_64__)
[[gnu::target("avx2,fma")]] float sumExpWide(const float* v, std::size_t count, float max)
{
    return sumExpOf<Floats8, Ints8>(v, count, max);
}
[[gnu::target("avx2,fma")]] float maxOfWide(const float* v, std::size_t count)
{
    return maxIn<Floats8>(v, count);
}
[[gnu::target("avx2,fma")]] std::size_t indexesAboveWide(const float* v, std::size_t count, float floor,
                                                         std::uint32_t* out)
{
    return indexesAbove<Floats8, Ints8>(v, count, floor, out);
}
bool hasWideVectors()
{
    static const bool wide = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return wide;
}
#endif

float sumExp(const float* v, std::size_t count, float max)
{
#if defined(__x86_64__)
    if (hasWideVectors())
        return sumExpWide(v, count, max);
#endif
    return sumExpOf<Floats4, Ints4>(v, count, max);
}

float maxOf(const float* v, std::size_t count)
{
#if defined(__x86_64__)
    if (hasWideVectors())
        return maxOfWide(v, count);
#endif
    return maxIn<Floats4>(v, count);
}

std::size_t scoresAbove(const float* v, std::size_t count, float floor, std::uint32_t* out)
{
#if defined(__x86_64__)
    if (hasWideVectors())
        return indexesAboveWide(v, count, floor, out);
#endif
    return indexesAbove<Floats4, Ints4>(v, count, floor, out);
}

} // namespace

llama_sampler_ptr LlamaRuntime::makeSampler(double temperature, std::uint32_t seed) const
{
    llama_sampler_ptr owned(llama_sampler_chain_init(llama_sampler_chain_default_params()));
    llama_sampler* chain = owned.get();
    llama_sampler_chain_add(chain, llama_sampler_init_top_k(int(kTopK))); // first: sampleAmong relies on it
    llama_sampler_chain_add(chain, llama_sampler_init_penalties(llama_vocab_n_tokens(vocab_), 64, 1.15f, 0.0f, 0.0f));
    if (temperature < kGreedyBelow) {
        llama_sampler_chain_add(chain, llama_sampler_init_greedy());
    } else {
        llama_sampler_chain_add(chain, llama_sampler_init_top_p(0.9f, 1));
        llama_sampler_chain_add(chain, llama_sampler_init_min_p(0.05f, 1));
        llama_sampler_chain_add(chain, llama_sampler_init_temp(float(temperature)));
        std::uint32_t s = seed;
        if (s == 0) {
            std::random_device rd;
            std::uniform_int_distribution<std::uint32_t> pick(1, 4294967295u);
            s = pick(rd);
        }
        llama_sampler_chain_add(chain, llama_sampler_init_dist(s));
    }
    return owned;
}

LlamaRuntime::Sampled LlamaRuntime::sampleAmong(const std::vector<Token>& allowed, const float* logits,
                                                llama_sampler* chain, int vocabularySize)
{
    const std::size_t n = allowed.empty() ? std::size_t(vocabularySize) : allowed.size();
    auto idAt = [&](std::size_t i) { return allowed.empty() ? Token(i) : allowed[i]; };

    // The allowed tokens' scores side by side, so that the sums run over one array.
    const float* scores = logits;
    if (!allowed.empty()) {
        gathered_.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            gathered_[i] = logits[allowed[i]];
        scores = gathered_.data();
    }
    const float max = maxOf(scores, n);
    const double sum = sumExp(scores, n, max);
    // The chain first keeps the kTopK best (makeSampler), and a token more than kLogitWindow below
    // the best loses to it whatever the rest of the chain does: only the others reach the chain,
    // found in one pass (where the library's own sampler would sort the whole vocabulary). The
    // floor rises to the kTopK-th best score of those held whenever they are too many.
    float floor = max - kLogitWindow;
    survivors_.clear();
    above_.resize(kScanChunk);
    for (std::size_t from = 0; from < n; from += kScanChunk) {
        const std::size_t count = std::min(kScanChunk, n - from);
        const std::size_t found = scoresAbove(scores + from, count, floor, above_.data());
        for (std::size_t k = 0; k < found; ++k) {
            const std::size_t i = from + above_[k];
            survivors_.push_back({ idAt(i), scores[i], 0.0f });
        }
        if (survivors_.size() > kHeldMost) {
            auto better = [](const llama_token_data& a, const llama_token_data& b) { return a.logit > b.logit; };
            std::nth_element(survivors_.begin(), survivors_.begin() + (kTopK - 1), survivors_.end(), better);
            floor = survivors_[kTopK - 1].logit;
            std::erase_if(survivors_, [floor](const llama_token_data& t) { return t.logit < floor; });
        }
    }
    llama_token_data_array array{ survivors_.data(), survivors_.size(), -1, false };
    llama_sampler_apply(chain, &array);
    // The chain may reorder the array (top-k sorts it): the selection indexes that order.
    Token token = array.selected >= 0 && std::size_t(array.selected) < array.size
        ? array.data[array.selected].id
        : idAt(0);
    llama_sampler_accept(chain, token);
    return { token, double(logits[token]) - double(max) - std::log(sum) };
}

double LlamaRuntime::logSumExp(const float* logits, int count)
{
    if (count <= 0)
        return -std::numeric_limits<double>::infinity();
    const float max = maxOf(logits, std::size_t(count));
    return std::log(double(sumExp(logits, std::size_t(count), max))) + double(max);
}

QString LlamaRuntime::trimDanglingSentence(const QString& text)
{
    static const QString marks = QStringLiteral(".!?\u3002\uFF01\uFF1F");
    qsizetype mark = -1;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (marks.contains(text.at(i))) {
            mark = i;
            break;
        }
    }
    if (mark < 0 || mark == text.size() - 1)
        return text;
    if (!text.at(mark + 1).isSpace())
        return text;
    const QStringList words = text.mid(mark + 1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.size() == 1)
        return text.left(mark + 1);
    return text;
}

QStringList LlamaRuntime::rankAlternatives(const std::vector<Reply>& replies)
{
    std::vector<const Reply*> order;
    for (const Reply& r : replies)
        order.push_back(&r);
    std::stable_sort(order.begin(), order.end(),
                     [](const Reply* a, const Reply* b) { return a->score() > b->score(); });
    QStringList out;
    for (const Reply* r : order) {
        const QString t = withoutTrailingReplacement(r->text);
        if (!out.contains(t))
            out.push_back(t);
    }
    return out;
}

} // namespace tq
