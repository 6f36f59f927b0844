// The built-in runtime's prompt cache: prompts kept for reuse, the plan that reuses the most of
// what the context holds, and the checks of the sliding-window layers' cells.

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
// Kept prompts

void LlamaRuntime::keepCurrentPrompt()
{
    // The library copies positions out, not shifts still to apply to the cache.
    if (keptBudget_ == 0 || evaluated_.empty() || shiftPending_)
        return;
    // The library copies out only the last window of a window layer's cache: kept up to the
    // prompt's end, a return to it still finds the window its next token looks at.
    if (window_ > 0 && promptLength_ < evaluated_.size() && removeFrom(promptLength_))
        evaluated_.resize(promptLength_);
    const std::size_t size = llama_state_seq_get_size(context_.get(), 0);
    if (size == 0 || size > keptBudget_)
        return;
    KeptPrompt kept;
    try {
        kept.state.resize(size);
        kept.tokens = evaluated_;
        kept.windowFloor = windowFloor_;
    } catch (const std::bad_alloc&) {
        return;
    }
    if (llama_state_seq_get_data(context_.get(), kept.state.data(), size, 0) != size)
        return;
    // An older state that this one holds (the same prompt, typed further) is not kept twice.
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (commonPrefix(it->tokens, kept.tokens) + kNewPrompt > it->tokens.size()) {
            keptBytes_ -= it->state.size();
            it = kept_.erase(it);
        } else {
            ++it;
        }
    }
    keptBytes_ += size;
    kept_.push_back(std::move(kept));
    while (!kept_.empty() && (kept_.size() > kKeptMost || keptBytes_ > keptBudget_)) {
        keptBytes_ -= kept_.front().state.size();
        kept_.pop_front();
    }
}

// The kept state that `tokens` can reuse most of, when clearly more than the current one
// (`reusable` tokens), taken out of the list.
std::optional<LlamaRuntime::KeptPrompt> LlamaRuntime::takeKeptPrompt(const std::vector<Token>& tokens,
                                                                     std::size_t reusable)
{
    std::size_t best = reusable + kNewPrompt;
    auto chosen = kept_.end();
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        const std::size_t shared = planReuse(it->tokens, tokens).total();
        if (shared > best) {
            best = shared;
            chosen = it;
        }
    }
    if (chosen == kept_.end())
        return std::nullopt;
    KeptPrompt kept = std::move(*chosen);
    kept_.erase(chosen);
    keptBytes_ -= kept.state.size();
    return kept;
}

// Puts a kept state into the context in place of the current one (when the library refuses
// it, the memory is left empty).
void LlamaRuntime::restore(KeptPrompt kept)
{
    llama_memory_t memory = llama_get_memory(context_.get());
    llama_memory_clear(memory, true);
    if (llama_state_seq_set_data(context_.get(), kept.state.data(), kept.state.size(), 0) == 0
        || llama_memory_seq_pos_max(memory, 0) + 1 != llama_pos(kept.tokens.size())) {
        llama_memory_clear(memory, true);
        evaluated_.clear();
        promptLength_ = 0;
        windowFloor_ = 0;
        return;
    }
    evaluated_ = std::move(kept.tokens);
    promptLength_ = evaluated_.size();
    windowFloor_ = kept.windowFloor;
    if (window_ > 0)
        llama_memory_seq_cp(memory, 0, kShadow, -1, -1);
}

// Removes the first sequence's positions from `pos` on (with their shadow).
bool LlamaRuntime::removeFrom(std::size_t pos)
{
    llama_memory_t memory = llama_get_memory(context_.get());
    if (window_ > 0)
        llama_memory_seq_rm(memory, kShadow, llama_pos(pos), -1);
    return llama_memory_seq_rm(memory, 0, llama_pos(pos), -1);
}

// Whether the window layers' cache of the first sequence holds every position a token decoded
// at `next` looks at. The library drops cells that lie a window below a sequence's last
// position, always the lowest first; below `windowFloor_` a moved run left a gap.
bool LlamaRuntime::windowHolds(std::size_t next) const
{
    if (window_ <= 0 || next == 0)
        return true;
    const llama_pos lowest = std::max<llama_pos>(0, llama_pos(next) - window_ + 1);
    const llama_pos present = llama_memory_seq_pos_min(llama_get_memory(context_.get()), 0);
    return present >= 0 && std::max(present, windowFloor_) <= lowest;
}

// Whether the library's last position of the first sequence is the last one evaluated.
bool LlamaRuntime::cacheAgrees() const
{
    return llama_memory_seq_pos_max(llama_get_memory(context_.get()), 0) + 1 == llama_pos(evaluated_.size());
}


std::size_t LlamaRuntime::Reuse::total() const
{
    std::size_t n = common;
    for (const Move& m : moves)
        n += m.count;
    return n;
}

// The common start of `cached` and `tokens`, then, when the cache can be shifted, the runs of
// `cached` after it that come again later in `tokens`, in order: at each place of the prompt
// the longest run found. Never the prompt's last token, which is decoded for fresh logits.
LlamaRuntime::Reuse LlamaRuntime::planReuse(const std::vector<Token>& cached, const std::vector<Token>& tokens) const
{
    Reuse reuse;
    if (tokens.empty())
        return reuse;
    const std::size_t limit = tokens.size() - 1;
    reuse.common = std::min(limit, commonPrefix(cached, tokens));
    if (!canShift_ || cached.size() < reuse.common + kMovedRun || limit < reuse.common + kMovedRun)
        return reuse;

    auto hashAt = [](const std::vector<Token>& v, std::size_t at) {
        std::uint64_t h = 1469598103934665603ull;
        for (std::size_t k = 0; k < kMovedRun; ++k)
            h = (h ^ std::uint32_t(v[at + k])) * 1099511628211ull;
        return h;
    };
    std::unordered_multimap<std::uint64_t, std::size_t> starts;
    starts.reserve(cached.size() - reuse.common);
    for (std::size_t c = reuse.common; c + kMovedRun <= cached.size(); ++c)
        starts.emplace(hashAt(cached, c), c);

    std::size_t from = reuse.common; // cached tokens before it are used or passed over
    for (std::size_t p = reuse.common; p + kMovedRun <= limit;) {
        std::size_t bestAt = 0;
        std::size_t bestRun = 0;
        const auto [lo, hi] = starts.equal_range(hashAt(tokens, p));
        for (auto it = lo; it != hi; ++it) {
            const std::size_t c = it->second;
            if (c < from)
                continue;
            std::size_t n = 0;
            while (c + n < cached.size() && p + n < limit && cached[c + n] == tokens[p + n])
                ++n;
            if (n > bestRun || (n == bestRun && c < bestAt)) {
                bestRun = n;
                bestAt = c;
            }
        }
        if (bestRun < kMovedRun) {
            ++p;
            continue;
        }
        reuse.moves.push_back({ bestAt, p, bestRun });
        p += bestRun;
        from = bestAt + bestRun;
    }
    return reuse;
}

} // namespace tq
