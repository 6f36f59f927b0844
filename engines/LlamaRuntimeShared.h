#pragma once
// What the built-in runtime's parts share: its limits and a few small helpers. Included only by
// the runtime's own sources.

#include "engines/LlamaRuntime.h"

#include <llama.h>

#include <QChar>
#include <QString>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <vector>

namespace tq::llamaruntime {

inline constexpr int kPromptReserve = 4;
inline constexpr int kDecodeBatch = 512;
inline constexpr int kHealExtension = 3;
inline constexpr int kScoreSteps = 12;
inline constexpr float kLogitWindow = 12.0f;
// The chain's first step keeps this many of the best tokens.
inline constexpr std::size_t kTopK = 40;
// Sampling scans the scores in runs of this many and holds at most about this many candidates.
inline constexpr std::size_t kScanChunk = 4096;
inline constexpr std::size_t kHeldMost = 512;
// A score this far below the best adds less than e^-24 of it to a softmax's sum: even a
// vocabulary of 262,144 such tokens moves the sum by a hundred-thousandth, so they are skipped.
inline constexpr float kSumWindow = 24.0f;
inline constexpr double kAlternativeTemperature = 0.8;
inline constexpr double kGreedyBelow = 0.05;
inline constexpr QChar kReplacement(0xFFFD);
// Kept prompts: at most this many, together at most a quarter of the model's size; a prompt
// is kept when a new one leaves at least kNewPrompt of its tokens, and only from kKeptMinimum.
inline constexpr std::size_t kKeptMost = 8;
inline constexpr std::size_t kNewPrompt = 32;
inline constexpr std::size_t kKeptMinimum = 64;
// Generation thread counts within this share of the fastest count as fast; the fewest wins.
inline constexpr double kThreadsTolerance = 1.05;
// The pool's threads poll for the next decode for a few milliseconds (the gap between two tokens)
// before they sleep: the library's default polls for a tenth of a second after every decode.
inline constexpr std::uint32_t kPoolPoll = 1;
inline constexpr int kThreadRounds = 3;
// The library's threads wait for each other at every step of a decode by spinning: past the cores
// other programs leave free, one of them is always waiting for a core, and a decode that takes
// milliseconds on an idle machine takes seconds. Other programs' share of the CPUs is read again
// once this long has passed (ms)...
inline constexpr double kCpuSample = 500;
// ...and a reading older than this says little about the load now, so the tasks running at this
// moment bound the free cores too (ms). So does a reading taken before a pause: the share since
// then is mostly what others did while the runtime waited for work, such as a burst that is over.
inline constexpr double kCpuStale = 3000;
// A batch of up to this many tokens (the tail of a prompt after a keystroke) costs about what one
// token does: reading the weights bounds it, so it runs on the generation threads.
inline constexpr int kSmallBatch = 4;
// A run of cached tokens is moved into a new prompt from this many tokens: a shorter one saves
// less than the extra decode in front of it costs.
inline constexpr std::size_t kMovedRun = 32;
// The sequence that holds moved runs while the section in front of them is decoded.
inline constexpr llama_seq_id kParked = 1;
// On a model with sliding-window layers the library reuses a cell that only one sequence holds
// once it lies a window below that sequence's last position, dropping every lower position of
// the sequence with it: the current prompt's cells and parked runs would be lost to a later
// truncation or join. This sequence holds every cell of the first sequence and of the parked
// runs too, so that no cell is held by one sequence alone.
inline constexpr llama_seq_id kShadow = 2;

inline std::size_t commonPrefix(const std::vector<LlamaRuntime::Token>& a, const std::vector<LlamaRuntime::Token>& b)
{
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return std::size_t(ia - a.begin());
}

// llama.cpp's backend is process-wide state of the library: set up once, never torn down.
void setUpLibraryOnce();

inline double nowMilliseconds()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

inline bool isHealable(unsigned char b)
{
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || (b >= 0xC0 && b <= 0xDF);
}

inline QString withoutTrailingReplacement(QString s)
{
    if (s.endsWith(kReplacement))
        s.chop(1);
    return s;
}

} // namespace tq::llamaruntime
