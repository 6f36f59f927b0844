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

void llamaruntime::setUpLibraryOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        llama_log_set([](ggml_log_level, const char*, void*) {}, nullptr);
        llama_backend_init();
        // No exit handler: the process's own exit status must stand.
    });
}

// ---------------------------------------------------------------------------------------------
// Failure, reply score

QString LlamaRuntime::Failure::description() const
{
    switch (kind_) {
    case Kind::decodeFailed:
        return text("The model stopped with error %1").arg(code_);
    case Kind::loadFailed:
        return text("The model file couldn't be loaded");
    case Kind::contextFailed:
        return text("There wasn't enough memory to start the model");
    case Kind::tokenizeFailed:
        return text("The text couldn't be prepared for the model");
    }
    return {};
}

double LlamaRuntime::Reply::score() const
{
    if (steps.empty())
        return -std::numeric_limits<double>::infinity();
    const std::size_t n = std::min<std::size_t>(kScoreSteps, steps.size());
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum += steps[i].logprob;
    return sum / double(n);
}


// ---------------------------------------------------------------------------------------------
// Queue

LlamaRuntime::LlamaRuntime(int contextTokens, int threads) : contextTokens_(contextTokens), threads_(threads)
{
    setUpLibraryOnce();
    worker_ = std::thread([this] { workerLoop(); });
}

LlamaRuntime::~LlamaRuntime()
{
    // Stop whatever runs, let the queue drain (stale jobs end at once), then free the model.
    latest_.fetch_add(1);
    post([this] { unload(); });
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void LlamaRuntime::post(std::function<void()> work)
{
    {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void LlamaRuntime::workerLoop()
{
    for (;;) {
        std::function<void()> item;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !work_.empty(); });
            if (work_.empty()) {
                if (stopping_)
                    return;
                continue;
            }
            item = std::move(work_.front());
            work_.pop_front();
            busy_ = true;
        }
        try {
            item();
        } catch (...) {
            // Work items report their own failures; one that escapes must not end the queue.
        }
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
        }
        idle_.notify_all();
    }
}

void LlamaRuntime::waitUntilIdle()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return work_.empty() && !busy_; });
}

std::int64_t LlamaRuntime::nextJob()
{
    return latest_.fetch_add(1) + 1;
}

void LlamaRuntime::cancelJob(std::int64_t job)
{
    std::int64_t expected = job;
    latest_.compare_exchange_strong(expected, job + 1);
}

void LlamaRuntime::unloadLater()
{
    post([this] { unload(); });
}


// ---------------------------------------------------------------------------------------------
// Loading

std::optional<LlamaRuntime::LoadInfo> LlamaRuntime::load(const std::string& path)
{
    // The file is looked at before every use: one changed on disk is loaded again.
    const std::optional<FileIdentity> file = fileIdentity(path);
    if (loadedPath_ && *loadedPath_ == path && context_ && file == loadedFile_)
        return std::nullopt;
    unload();
    if (!file)
        throw Failure(Failure::Kind::loadFailed);
    const double start = nowMilliseconds();

    // Guarded from before the library maps the file until after it has let go of it (unload()).
    guard_ = std::make_unique<MappedFileGuard>(*file, &latest_);
    llama_model_params mp = llama_model_default_params();
    mp.n_gpu_layers = -1;
    llama_model_ptr model(llama_model_load_from_file(path.c_str(), mp));
    if (!model) {
        guard_.reset();
        throw Failure(Failure::Kind::loadFailed);
    }

    llama_context_params cp = llama_context_default_params();
    cp.n_ctx = std::uint32_t(contextTokens_);
    cp.n_batch = kDecodeBatch;
    cp.n_ubatch = kDecodeBatch;
    // A second sequence parks moved runs; one buffer for both keeps the cells shared, not copied.
    // A model with window layers keeps every position in those layers too (their cache can only
    // be shifted then), and a third sequence shadows the other two.
    const int window = std::max(0, llama_model_n_swa(model.get()));
    cp.n_seq_max = window > 0 ? 3 : 2;
    cp.swa_full = window > 0;
    cp.kv_unified = true;
    cp.no_perf = true;
    if (threads_ > 0) {
        cp.n_threads = threads_;
        cp.n_threads_batch = threads_;
    }
    llama_context_ptr context(llama_init_from_model(model.get(), cp));
    if (!context) {
        model.reset();
        guard_.reset();
        throw Failure(Failure::Kind::contextFailed);
    }

    // Decodes run on a pool of the runtime's own rather than on OpenMP's: OpenMP's threads wait
    // for each other at every step of a decode, and once anything else in the process has made
    // OpenMP threads of its own (text recognition does) they sleep at each wait instead of
    // spinning, which makes a decode several times slower.
    const int cores = physicalCores();
    ggml_threadpool_params pp = ggml_threadpool_params_default(threads_ > 0 ? threads_ : cores);
    pp.poll = kPoolPoll;
    pool_.reset(ggml_threadpool_new(&pp));
    if (pool_)
        llama_attach_threadpool(context.get(), pool_.get(), pool_.get());

    model_ = std::move(model);
    context_ = std::move(context);
    vocab_ = llama_model_get_vocab(model_.get());
    canShift_ = llama_memory_can_shift(llama_get_memory(context_.get()));
    window_ = window;
    windowFloor_ = 0;
    loadedPath_ = path;
    loadedFile_ = file;
    evaluated_.clear();
    promptLength_ = 0;
    keptBudget_ = std::size_t(llama_model_size(model_.get()) / 4);
    loadedFlag_ = true;
    loads_.fetch_add(1);
    inUse_ = chooseThreads(cores);
    llama_set_n_threads(context_.get(), inUse_.generation, inUse_.batch);
    set_ = inUse_;

    // Warm-up: tables, then one small decode so the first real request pays no set-up.
    buildPieceTables();
    Token warm[2] = { llama_vocab_bos(vocab_), llama_vocab_bos(vocab_) };
    decode(warm, 2);
    if (guard_->faulted())
        fileFaulted(path);
    llama_memory_clear(llama_get_memory(context_.get()), true);
    evaluated_.clear();
    windowFloor_ = 0;

    LoadInfo info;
    info.parameters = llama_model_n_params(model_.get());
    info.bytes = llama_model_size(model_.get());
    info.seconds = (nowMilliseconds() - start) / 1000.0;
    return info;
}

void LlamaRuntime::PoolFree::operator()(ggml_threadpool* pool) const
{
    ggml_threadpool_free(pool);
}

void LlamaRuntime::unload()
{
    context_.reset(); // before the model it was made from and the pool it ran on
    model_.reset();
    pool_.reset();
    guard_.reset(); // the mapping is gone
    vocab_ = nullptr;
    loadedPath_.reset();
    loadedFile_.reset();
    evaluated_.clear();
    promptLength_ = 0;
    shiftPending_ = false;
    window_ = 0;
    windowFloor_ = 0;
    dropKeptPrompts();
    pieceTable_.clear();
    scoredPrompt_.clear();
    promptScores_ = {};
    byFirstByte_ = {};
    byFirstTwo_ = {};
    singleBytes_ = {};
    loadedFlag_ = false;
}

void LlamaRuntime::fileFaulted(const std::string& path)
{
    const bool changed = fileIdentity(path) != loadedFile_;
    unload();
    if (changed)
        throw FileChanged();
    throw Failure(Failure::Kind::loadFailed); // the same file, unreadable
}

void LlamaRuntime::dropKeptPrompts()
{
    kept_.clear();
    keptBytes_ = 0;
}


// ---------------------------------------------------------------------------------------------
// Generation

int LlamaRuntime::decode(Token* tokens, int count)
{
    if (decodeObserver_)
        decodeObserver_(count);
    // The library takes the batch count for every batch of two tokens or more. Keeping a small one
    // on the generation count also keeps one count between the keystroke's tail and the tokens
    // generated after it.
    followFreeCores();
    const int batchThreads = count <= kSmallBatch ? inUse_.generation : inUse_.batch;
    if (batchThreads > 0 && (batchThreads != set_.batch || inUse_.generation != set_.generation)) {
        llama_set_n_threads(context_.get(), inUse_.generation, batchThreads);
        set_ = {batchThreads, inUse_.generation};
    }
    const double start = nowMilliseconds();
    const int rc = llama_decode(context_.get(), llama_batch_get_one(tokens, count));
    decodingMilliseconds_ += nowMilliseconds() - start;
    if (rc == 0) {
        shiftPending_ = false; // a decode applies the shifts first
        if (window_ > 0) {
            const auto at = llama_pos(evaluated_.size());
            llama_memory_seq_cp(llama_get_memory(context_.get()), 0, kShadow, at, at + count);
        }
    }
    return rc;
}

LlamaRuntime::Output LlamaRuntime::run(const Job& job)
{
    load(job.path);
    std::optional<Output> out;
    try {
        out = generate(job);
    } catch (...) {
        // A fault stops the job as a newer one would; what it was then is beside the point.
        if (!guard_ || !guard_->faulted())
            throw;
    }
    if (guard_ && guard_->faulted())
        fileFaulted(job.path);
    return std::move(*out);
}


// Decodes `tokens` from the end of `evaluated_` up to `end`, in batches; with `mayStop`, a newer
// job stops it between batches.
void LlamaRuntime::decodeUpTo(const std::vector<Token>& tokens, std::size_t end, std::int64_t job, bool mayStop)
{
    std::vector<Token> batch;
    for (std::size_t pos = evaluated_.size(); pos < end; pos += kDecodeBatch) {
        if (mayStop && !stillLatest(job))
            throw Stopped();
        const std::size_t n = std::min<std::size_t>(kDecodeBatch, end - pos);
        batch.assign(tokens.begin() + std::ptrdiff_t(pos), tokens.begin() + std::ptrdiff_t(pos + n));
        const int rc = decode(batch.data(), int(n));
        if (rc != 0) {
            evaluated_.clear();
            throw Failure(Failure::Kind::decodeFailed, rc);
        }
        promptDecoded_.fetch_add(std::int64_t(n));
        evaluated_.insert(evaluated_.end(), batch.begin(), batch.end());
        promptLength_ = evaluated_.size(); // a stopped job keeps what it evaluated
    }
}

LlamaRuntime::Evaluated LlamaRuntime::evaluate(const std::vector<Token>& tokens, std::int64_t job)
{
    Reuse reuse = planReuse(evaluated_, tokens);
    // A kept prompt this one returns to is taken out first, so that keeping the one it leaves
    // (another field, or a caret far away) cannot push it out of the budget. A prompt that
    // reuses most of the current one (an early section changed) is the same field's.
    std::optional<KeptPrompt> back = takeKeptPrompt(tokens, reuse.total());
    const std::size_t prompt = std::min(promptLength_, evaluated_.size());
    if (prompt >= kKeptMinimum && reuse.total() + kNewPrompt <= prompt && reuse.total() * 2 < prompt) {
        keepCurrentPrompt();
        reuse = planReuse(evaluated_, tokens);
    }
    if (back) {
        restore(std::move(*back));
        reuse = planReuse(evaluated_, tokens);
    }

    std::size_t keep = reuse.common;
    std::vector<Move>& moves = reuse.moves;
    llama_memory_t memory = llama_get_memory(context_.get());
    // The first position of the window layers' cache that runs taken from it can rely on.
    const llama_pos floor = window_ > 0 ? std::max(windowFloor_, llama_memory_seq_pos_min(memory, 0)) : 0;
    auto dropParked = [&] {
        llama_memory_seq_rm(memory, kParked, -1, -1);
        if (window_ > 0)
            llama_memory_seq_rm(memory, kShadow, llama_pos(evaluated_.size()), -1);
    };
    // The runs to move are parked in the second sequence, so that removing the rest of the
    // first leaves them; then they are shifted to where the prompt has them.
    for (std::size_t i = 0; i < moves.size(); ++i)
        llama_memory_seq_cp(memory, 0, kParked, llama_pos(moves[i].from), llama_pos(moves[i].from + moves[i].count));
    if (keep > 0 && window_ > 0) {
        // The shadow keeps the parked runs and lets go of the rest.
        llama_pos gap = llama_pos(keep);
        for (const Move& m : moves) {
            llama_memory_seq_rm(memory, kShadow, gap, llama_pos(m.from));
            gap = llama_pos(m.from + m.count);
        }
        llama_memory_seq_rm(memory, kShadow, gap, -1);
    }
    if (keep > 0 && (!llama_memory_seq_rm(memory, 0, llama_pos(keep), -1) || !windowHolds(keep)))
        keep = 0;
    if (keep == 0) {
        llama_memory_clear(memory, true);
        windowFloor_ = 0;
        moves.clear();
    }
    // Runs moving to earlier positions go first, from the front, and runs moving to later ones
    // from the back: no run then lands on positions another still has to leave.
    auto shift = [&](std::size_t i) {
        const Move& m = moves[i];
        llama_memory_seq_add(memory, kParked, llama_pos(m.from), llama_pos(m.from + m.count),
                             llama_pos(m.to) - llama_pos(m.from));
        shiftPending_ = true;
    };
    for (std::size_t i = 0; i < moves.size(); ++i)
        if (moves[i].to < moves[i].from)
            shift(i);
    for (std::size_t i = moves.size(); i-- > 0;)
        if (moves[i].to > moves[i].from)
            shift(i);
    evaluated_.assign(tokens.begin(), tokens.begin() + std::ptrdiff_t(keep));
    promptLength_ = keep;

    Evaluated out;
    out.reused = int(keep);
    bool lost = false;
    try {
        // Each run joins the first sequence once the section in front of it is decoded. Stopping
        // drops the runs still parked, so a newer job stops this only while what is left to
        // decode is more than what it would lose.
        std::size_t parked = reuse.total() - reuse.common;
        for (std::size_t i = 0; i < moves.size() && !lost; ++i) {
            const Move& m = moves[i];
            const std::size_t holesLeft = moves.back().to + moves.back().count - evaluated_.size() - parked;
            decodeUpTo(tokens, m.to, job, holesLeft > parked);
            const auto p0 = llama_pos(m.to);
            const auto p1 = llama_pos(m.to + m.count);
            // The run's first position still parked (the lowest run is always the next to join).
            const llama_pos first = llama_memory_seq_pos_min(memory, kParked);
            if (window_ > 0) {
                // The part of the run the window layers dropped (or that was a gap where it came
                // from) leaves a gap in the first sequence once it joins.
                const llama_pos trusted = std::max(first, p0 + std::max<llama_pos>(0, floor - llama_pos(m.from)));
                if (trusted > p0)
                    windowFloor_ = trusted;
            }
            llama_memory_seq_cp(memory, kParked, 0, p0, p1);
            llama_memory_seq_rm(memory, kParked, p0, p1);
            evaluated_.insert(evaluated_.end(), tokens.begin() + std::ptrdiff_t(m.to),
                              tokens.begin() + std::ptrdiff_t(m.to + m.count));
            promptLength_ = evaluated_.size();
            out.reused += int(m.count);
            out.shifted += int(m.count);
            parked -= m.count;
            lost = first < 0 || !cacheAgrees() || !windowHolds(evaluated_.size());
        }
    } catch (...) {
        // Runs not yet joined cannot stay: the first sequence must run on without a gap.
        dropParked();
        throw;
    }
    if (lost)
        dropParked();
    else
        decodeUpTo(tokens, tokens.size(), job, true);
    if (lost || !cacheAgrees()) {
        // The cache no longer holds what was evaluated: the prompt is decoded again in full.
        llama_memory_clear(memory, true);
        evaluated_.clear();
        promptLength_ = 0;
        windowFloor_ = 0;
        out = {};
        decodeUpTo(tokens, tokens.size(), job, true);
    }
    return out;
}


LlamaRuntime::Output LlamaRuntime::generate(const Job& job)
{
    if (!context_ || !vocab_)
        throw Failure(Failure::Kind::contextFailed);
    if (!stillLatest(job.job))
        throw Stopped();

    std::vector<Token> tokens = tokenize(job.prompt, contextTokens_ - job.maxTokens - kPromptReserve);

    // Healing: the half-typed last word leaves the prompt and must be spelled again.
    Bytes heal;
    if (job.healLast && tokens.size() > 2) {
        heal = piece(tokens.back());
        tokens.pop_back();
        for (int i = 0; i < kHealExtension; ++i) {
            if (tokens.size() > 2 && !heal.empty() && isHealable(std::uint8_t(heal[0]))) {
                heal = piece(tokens.back()) + heal;
                tokens.pop_back();
            }
        }
    }
    const Bytes required = !heal.empty() ? heal : (job.spaceTyped ? Bytes(" ") : Bytes());

    const double t0 = nowMilliseconds();
    const int nVocab = llama_vocab_n_tokens(vocab_);
    const auto n = tokens.size();
    int reused = 0;
    int shifted = 0;
    bool fromStoredScores = false;
    if (!required.empty() && job.count <= 1 && !promptScores_.empty() && scoredPrompt_ == tokens
        && evaluated_.size() >= n && std::equal(tokens.begin(), tokens.end(), evaluated_.begin())
        && windowHolds(n) && removeFrom(n)) {
        evaluated_ = tokens;
        promptLength_ = n;
        reused = int(n);
        fromStoredScores = true;
    } else {
        const Evaluated e = evaluate(tokens, job.job);
        reused = e.reused;
        shifted = e.shifted;
        if (const float* logits = llama_get_logits_ith(context_.get(), -1)) {
            promptScores_.assign(logits, logits + nVocab);
            scoredPrompt_ = tokens;
        } else {
            scoredPrompt_.clear();
        }
    }

    const double t1 = nowMilliseconds();
    Output out;
    out.promptTokens = int(n);
    out.reusedTokens = reused;
    out.shiftedTokens = shifted;
    out.promptMilliseconds = t1 - t0;
    if (job.prefillOnly)
        return out;

    const double threshold = job.wordFloor > 0 ? std::log(job.wordFloor) : -std::numeric_limits<double>::infinity();
    const std::vector<Token> everyToken; // empty: the whole vocabulary
    const int candidates = std::max(job.count, 1);

    std::vector<Reply> replies;
    int best = -1;
    int generated = 0;
    for (int c = 0; c < candidates; ++c) {
        if (!stillLatest(job.job))
            throw Stopped();
        if (c > 0) {
            if (windowHolds(n - 1)) {
                if (!removeFrom(n - 1))
                    break;
                evaluated_.assign(tokens.begin(), tokens.end() - 1);
                Token last = tokens.back();
                if (decode(&last, 1) != 0)
                    break;
                evaluated_.push_back(last);
            } else {
                // The window layers dropped what the prompt's last token looks at.
                evaluate(tokens, job.job);
            }
        }
        const llama_sampler_ptr sampler = makeSampler(c == 0 ? job.temperature : kAlternativeTemperature, std::uint32_t(c));
        llama_sampler* chain = sampler.get();
        Bytes remaining = required;
        Bytes bytes;
        QString text;
        int words = 0;
        int steps = 0;
        std::vector<Step> records;
        while (steps < job.maxTokens) {
            if (!stillLatest(job.job))
                break;
            const float* logits = (c == 0 && steps == 0 && fromStoredScores) ? promptScores_.data()
                                                                              : llama_get_logits_ith(context_.get(), -1);
            if (!logits)
                throw Failure(Failure::Kind::decodeFailed, -1);
            const Sampled sampled = sampleAmong(remaining.empty() ? everyToken : tokensMatching(remaining), logits,
                                                chain, nVocab);
            Token token = sampled.token;
            const double logprob = sampled.logprob;
            if (llama_vocab_is_eog(vocab_, token))
                break;

            const Bytes p = piece(token);
            if (p.size() < remaining.size())
                remaining.erase(0, p.size());
            else
                remaining.clear();
            bytes += p;
            const QString visible = bytes.size() > required.size()
                ? QString::fromUtf8(bytes.data() + required.size(), qsizetype(bytes.size() - required.size()))
                : QString();
            ++steps;

            const int before = chars::count(text);
            if (chars::count(visible) > before) {
                const QString added = visible.mid(chars::offsetAfter(visible, before));
                const bool startsWord = text.isEmpty() || added.at(0).isSpace()
                    || text.at(text.size() - 1).isSpace() || chars::isCJK(chars::firstScalar(added));
                if (startsWord) {
                    ++words;
                    if (words >= 2 && logprob < threshold) {
                        text = trimDanglingSentence(text);
                        break;
                    }
                }
                records.push_back({ logprob, before, startsWord });
            }

            qsizetype cut = -1;
            for (const QString& s : job.stop) {
                if (s.isEmpty())
                    continue;
                const qsizetype at = visible.indexOf(s);
                if (at >= 0 && (cut < 0 || at < cut))
                    cut = at;
            }
            if (cut >= 0) {
                text = visible.left(cut);
                break;
            }
            text = visible;
            if (c == 0 && job.partial)
                job.partial(text);
            if (steps >= job.maxTokens)
                break; // nothing reads the last token's scores

            const int rc = decode(&token, 1);
            if (rc != 0) {
                evaluated_.clear();
                throw Failure(Failure::Kind::decodeFailed, rc);
            }
            evaluated_.push_back(token);
        }
        generated += steps;
        replies.push_back({ text, steps, std::move(records) });
        if (best < 0 || replies.back().score() > replies[std::size_t(best)].score())
            best = int(replies.size()) - 1;
    }

    if (!stillLatest(job.job) || replies.empty())
        throw Stopped();
    const double t2 = nowMilliseconds();
    if (replies.size() >= 2)
        out.alternatives = rankAlternatives(replies);
    out.text = withoutTrailingReplacement(replies[std::size_t(best)].text);
    out.generatedTokens = generated;
    out.generateMilliseconds = t2 - t1;
    return out;
}

} // namespace tq
