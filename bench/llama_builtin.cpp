// libs: tq_engines
// The built-in runtime against llama.cpp's own tools, on three generated models (250M parameters;
// 1B of a realistic shape: 2048 wide, 22 layers, grouped KV heads; and the default model's shape,
// gemma4 E2B: 35 layers 1536 wide, window layers of 512 tokens with every fifth one full, per-layer
// embeddings, the last 20 layers sharing KV, the Gemma 4 vocabulary of 262,144 tokens), a prompt of
// about 1500 tokens each, side by side in one run:
//   - a cold request with 4 threads (the library's default) and with the runtime's own choice,
//     and llama-server's cold request at the same threads;
//   - the next word (one more typed word: prefix reuse, the median of twelve taking turns with
//     llama-server) and the return to a field after two other fields (the kept prompt state);
//   - generation speed against llama-bench's at the same depth and threads, counting decodes on
//     both sides (the runtime's first token comes from the prompt's decode);
//   - a keystroke trace replayed through the runtime and through llama-server's
//     /v1/completions with cache_prompt, at the fixed count and at the runtime's own, with the
//     same work as the server, and with the built-in provider's settings at its own.
// Generation and the trace take turns with the reference tools, so a busy machine slows both alike.
// llama-server is told never to pick a token whose piece alone is not whole UTF-8 (the random
// models pick lone bytes, and the server answers a text that is not valid UTF-8 with an error);
// both sides still generate the same number of tokens.
// The models are written by tq-gguf-gen into the build tree the first time (0.3, 1.1 and 4.9 GB).
// Environment: TQ_BENCH_THREADS (the fixed count compared, default 4), TQ_BENCH_MODEL (use this
// GGUF file instead), TQ_BENCH_ONLY (some of 250m, 1b and e2b, separated by commas),
// TQ_BENCH_TRACE_KEYS (replay only the first N keystrokes of the trace, for a busy machine),
// TQ_BENCH_VERBOSE.

#include "engines/LlamaRuntime.h"
#include "engines/Replies.h"

#include <benchmark/benchmark.h>

#include <llama.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <optional>
#include <random>
#include <thread>

using tq::LlamaRuntime;

namespace {

constexpr int kContextTokens = 2048;
constexpr int kPromptTokens = 1500;
constexpr int kTraceMaxTokens = 8;
constexpr int kGenerateTokens = 64;
const QString kTyped = QStringLiteral(" Let me know if the new plan works for you and the team");

int fixedThreads()
{
    const int t = qEnvironmentVariableIntValue("TQ_BENCH_THREADS");
    return t > 0 ? t : 4;
}

int traceKeys()
{
    const int n = qEnvironmentVariableIntValue("TQ_BENCH_TRACE_KEYS");
    return n > 0 ? std::min(n, int(kTyped.size())) : int(kTyped.size());
}

double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const double pos = p * double(v.size() - 1);
    const auto lo = std::size_t(pos);
    const auto hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - double(lo));
}

template <class F>
auto onQueue(LlamaRuntime& rt, F fn) -> std::invoke_result_t<F>
{
    using R = std::invoke_result_t<F>;
    auto task = std::make_shared<std::packaged_task<R()>>(std::move(fn));
    auto result = task->get_future();
    rt.post([task] { (*task)(); });
    return result.get();
}

// --- Models and prompts --------------------------------------------------------------------

std::string writtenModel(const QString& file, const QStringList& shape,
                         const char* vocab = TQ_LLAMA_SOURCE "/models/ggml-vocab-llama-spm.gguf")
{
    const QString path = QStringLiteral(TQ_BINARY_DIR "/models/") + file;
    if (QFileInfo::exists(path))
        return path.toStdString();
    std::fprintf(stderr, "Writing the benchmark model %s …\n", qPrintable(path));
    QProcess gen;
    gen.setProcessChannelMode(QProcess::ForwardedChannels);
    gen.start(QStringLiteral(TQ_BINARY_DIR "/tools/gguf-gen/tq-gguf-gen"),
              QStringList{"--vocab", QString::fromUtf8(vocab), "--out", path,
                          "--context", "4096", "--seed", "11", "--spread", "0.04"}
                  + shape);
    if (!gen.waitForFinished(-1) || gen.exitCode() != 0) {
        std::fprintf(stderr, "tq-gguf-gen failed (build the target tq-gguf-gen first)\n");
        std::exit(1);
    }
    return path.toStdString();
}

// Plain English-like text, the same every run.
QString sentence(std::mt19937& rng)
{
    static const QStringList words = QStringLiteral(
        "the of and to in is was that for on with as by at from this have are be not or which one all "
        "were they their there been has more when will would who so no she he we you them time people "
        "year way day man thing woman life child world school state family student group country problem "
        "hand part place case week company system program question work government number night point home "
        "water room mother area money story fact month lot right study book eye job word business issue side "
        "kind head house service friend father power hour game line end member law car city community name "
        "team minute idea kid body information back parent face others level office door health person art "
        "war history party result change morning reason research girl guy moment air teacher force education "
        "good new first last long great little own other old big high different small large next early young "
        "important few public bad same able said made found gave told asked wrote called seemed felt left kept")
        .split(u' ', Qt::SkipEmptyParts);
    std::uniform_int_distribution<int> len(8, 16), pick(0, int(words.size()) - 1);
    QString s;
    const int n = len(rng);
    for (int i = 0; i < n; ++i) {
        QString w = words[pick(rng)];
        if (i == 0)
            w[0] = w[0].toUpper();
        s += (i ? QStringLiteral(" ") : QString()) + w;
    }
    return s + QStringLiteral(".");
}

// One keystroke trace: milliseconds per request of the runtime and of llama-server.
struct Trace {
    LlamaRuntime::Threads threads;
    std::vector<double> ours, server;
    double oursTokens = 0, serverTokens = 0;
};

// Results of one model.
struct Figures {
    QString label;
    std::string path;
    QString prompt[3]; // three fields, about kPromptTokens tokens each
    LlamaRuntime::Threads machine;

    double loadSeconds = 0;
    int promptTokens = 0;
    // [0]: the fixed count (4), [1]: the runtime's own choice.
    double cold[2] = {0, 0}, word[2] = {0, 0}, serverCold[2] = {0, 0}, serverWord[2] = {0, 0};
    double promptTps[2] = {0, 0};
    int wordReused[2] = {0, 0};
    double returnMs = 0;
    int returnReused = 0;
    double benchPp[2] = {0, 0}, benchTgDepth = 0, oursGenTps = 0;
    int genDepth = 0;
    // Keystroke traces: the same work as the server at the fixed count and at the runtime's own,
    // and the built-in provider's settings at its own.
    Trace trace[3];
    QString serverError;
    // Tokens whose piece alone is not valid UTF-8 (lone bytes), which llama-server refuses to
    // return: it is told never to pick them.
    QJsonArray banned;
    // The next word at the runtime's own threads, per request: prompt tokens decoded, their
    // milliseconds, tokens generated, their milliseconds, and the whole request.
    struct Parts {
        double promptTokens = 0, promptMs = 0, generated = 0, generateMs = 0, wallMs = 0;
    };
    Parts wordParts, serverWordParts;
};

std::vector<std::unique_ptr<Figures>>& models()
{
    static std::vector<std::unique_ptr<Figures>> list;
    return list;
}

void prepare(Figures& f)
{
    LlamaRuntime rt(kContextTokens, 1);
    onQueue(rt, [&] { rt.load(f.path); });
    for (int field = 0; field < 3; ++field) {
        std::mt19937 rng(42 + field);
        QString text;
        while (onQueue(rt, [&] { return int(rt.tokenize(text + QStringLiteral(" x"), 100000).size()); })
               < kPromptTokens)
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + sentence(rng);
        f.prompt[field] = text;
    }
    // The runtime's own thread counts, measured once by its first load (within the cores free then).
    LlamaRuntime own(kContextTokens, 0);
    onQueue(own, [&] { own.load(f.path); });
    f.machine = onQueue(own, [&] { return own.threads(); });
    f.banned = onQueue(rt, [&] {
        QJsonArray list;
        const int n = llama_vocab_n_tokens(rt.vocab());
        for (LlamaRuntime::Token t = 0; t < n; ++t) {
            const LlamaRuntime::Bytes p = rt.piece(t);
            if (!p.empty() && !tq::Providers::isValidUtf8(QByteArray::fromStdString(p)))
                list.append(QJsonArray{t, false});
        }
        return list;
    });
}

LlamaRuntime::Job makeJob(LlamaRuntime& rt, const Figures& f, const QString& prompt, int maxTokens)
{
    LlamaRuntime::Job j;
    j.path = f.path;
    j.prompt = prompt;
    j.maxTokens = maxTokens;
    j.temperature = 0.0;
    j.wordFloor = 0; // the same number of tokens as the reference tools
    j.job = rt.nextJob();
    return j;
}

// The prompt the engine sends for the text typed so far, to the runtime and to a server alike:
// the spaces at its end are left out (the runtime is told a space was typed).
QString tracePrompt(const Figures& f, const QString& typed)
{
    QString text = f.prompt[0] + typed;
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// The request the engine makes for the text typed so far.
LlamaRuntime::Job keystrokeJob(LlamaRuntime& rt, const Figures& f, const QString& typed, double wordFloor)
{
    auto j = makeJob(rt, f, tracePrompt(f, typed), kTraceMaxTokens);
    j.wordFloor = wordFloor;
    const QChar last = typed.isEmpty() ? QChar() : typed.back();
    j.healLast = last.isLetterOrNumber();
    j.spaceTyped = last.isSpace();
    return j;
}

// --- llama-bench ------------------------------------------------------------------------------

QJsonArray runLlamaBench(const Figures& f, int threads, const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(TQ_LLAMA_BIN "/llama-bench"),
            QStringList{"-m", QString::fromStdString(f.path), "-t", QString::number(threads), "-r", "1", "-o",
                        "json"}
                + args);
    p.waitForFinished(-1);
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

double averageTps(const QJsonArray& results, int nPrompt, int nGen, int depth)
{
    for (const auto& v : results) {
        const QJsonObject o = v.toObject();
        if (o.value("n_prompt").toInt() == nPrompt && o.value("n_gen").toInt() == nGen
            && o.value("n_depth").toInt() == depth)
            return o.value("avg_ts").toDouble();
    }
    return 0;
}

// --- llama-server -----------------------------------------------------------------------------

int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

// One HTTP/1.1 exchange with 127.0.0.1; the status code and body, or nothing when unreachable.
std::optional<std::pair<int, QByteArray>> http(int port, const QByteArray& method, const QByteArray& path,
                                               const QByteArray& body = {})
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(std::uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray req = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (!body.isEmpty())
        req += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    req += "\r\n" + body;
    for (qsizetype sent = 0; sent < req.size();) {
        const auto n = ::send(fd, req.constData() + sent, std::size_t(req.size() - sent), 0);
        if (n <= 0)
            break;
        sent += n;
    }
    QByteArray reply;
    char buf[65536];
    for (;;) {
        const auto n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        reply.append(buf, n);
    }
    ::close(fd);
    const auto headerEnd = reply.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return std::nullopt;
    const int status = reply.mid(9, 3).toInt();
    QByteArray content = reply.mid(headerEnd + 4);
    if (reply.left(headerEnd).toLower().contains("transfer-encoding: chunked")) {
        QByteArray plain;
        qsizetype pos = 0;
        for (;;) {
            const auto eol = content.indexOf("\r\n", pos);
            if (eol < 0)
                break;
            const int size = content.mid(pos, eol - pos).toInt(nullptr, 16);
            if (size <= 0)
                break;
            plain += content.mid(eol + 2, size);
            pos = eol + 2 + size + 2;
        }
        content = plain;
    }
    return std::make_pair(status, content);
}

class Server {
public:
    Server(const Figures& f, int threads, int batchThreads) : banned_(f.banned)
    {
        port_ = freePort();
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.start(QStringLiteral(TQ_LLAMA_BIN "/llama-server"),
                       {"-m", QString::fromStdString(f.path), "-t", QString::number(threads), "-tb",
                        QString::number(batchThreads), "-c", QString::number(kContextTokens), "-np", "1", "--host",
                        "127.0.0.1", "--port", QString::number(port_), "--no-webui"});
        for (int i = 0; i < 1200 && !up_; ++i) {
            auto r = http(port_, "GET", "/health");
            up_ = r && r->first == 200;
            if (!up_)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    ~Server()
    {
        process_.kill();
        process_.waitForFinished();
    }
    bool up() const { return up_; }
    // Tokens generated; -1 and `error` set when the server answered with an error. `parts` gets
    // the server's own timings.
    int complete(const QString& prompt, QString& error, Figures::Parts* parts = nullptr)
    {
        const QJsonObject body{{"prompt", prompt}, {"max_tokens", kTraceMaxTokens}, {"temperature", 0.0},
                               {"cache_prompt", true}, {"stream", false}, {"logit_bias", banned_}};
        auto r = http(port_, "POST", "/v1/completions", QJsonDocument(body).toJson(QJsonDocument::Compact));
        if (!r) {
            error = QStringLiteral("llama-server gave no answer");
            return -1;
        }
        const QJsonObject reply = QJsonDocument::fromJson(r->second).object();
        if (r->first != 200) {
            const QJsonValue e = reply.value("error");
            const QString message = e.isObject() ? e.toObject().value("message").toString() : e.toString();
            error = QStringLiteral("llama-server answered %1: %2")
                        .arg(r->first)
                        .arg(message.isEmpty() ? QString::fromUtf8(r->second.left(200)) : message);
            return -1;
        }
        if (parts) {
            const QJsonObject t = reply.value("timings").toObject();
            *parts = {t.value("prompt_n").toDouble(), t.value("prompt_ms").toDouble(),
                      t.value("predicted_n").toDouble(), t.value("predicted_ms").toDouble(), 0};
        }
        return reply.value("usage").toObject().value("completion_tokens").toInt();
    }

private:
    QJsonArray banned_;
    QProcess process_;
    int port_ = 0;
    bool up_ = false;
};

// --- The benchmarks ---------------------------------------------------------------------------

// Each side's threads may still be busy a moment after its answer (the server's pool polls for
// the next work for about a tenth of a second, its own book-keeping): a turn that starts at once
// competes with them for the cores.
void settle()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

void noteError(Figures& f, const QString& error)
{
    if (!error.isEmpty() && f.serverError.isEmpty())
        f.serverError = error;
}

// The words typed one at a time for the next-word row: enough that a few slow turns on a busy
// machine move neither median.
const QStringList kNextWords{" should", " be", " able", " to", " meet", " with", " the", " team", " on", " the",
                             " first", " day"};

// The cold request and the next word at the fixed count and at the runtime's own: llama-server's
// cold request, then a fresh runtime's; then twelve next words, one at a time, taking turns with
// the server (the median counts). With the own count also the return to the first field after
// two others.
void BM_Cold(benchmark::State& state, Figures* f)
{
    const QStringList& words = kNextWords;
    for (auto _ : state) {
        const int counts[2][2] = {{fixedThreads(), fixedThreads()}, {f->machine.generation, f->machine.batch}};
        for (int k = 0; k < 2; ++k) {
            Server server(*f, counts[k][0], counts[k][1]);
            if (!server.up()) {
                state.SkipWithError("llama-server did not start");
                return;
            }
            QString text = f->prompt[0] + QStringLiteral(" We");
            QString error;
            double t = nowMs();
            server.complete(text, error);
            f->serverCold[k] = nowMs() - t;
            noteError(*f, error);

            settle(); // the runtime reads the cores free at its load
            LlamaRuntime rt(kContextTokens, k == 0 ? fixedThreads() : 0);
            const auto info = onQueue(rt, [&] { return rt.load(f->path); });
            if (k == 1)
                f->loadSeconds = info ? info->seconds : 0;
            t = nowMs();
            const auto cold = onQueue(rt, [&, j = makeJob(rt, *f, text, kTraceMaxTokens)] { return rt.generate(j); });
            f->cold[k] = nowMs() - t;
            f->promptTokens = cold.promptTokens;
            f->promptTps[k] = cold.promptTokens / (cold.promptMilliseconds / 1000.0);

            std::vector<double> ours, theirs;
            Figures::Parts ourParts, theirParts;
            auto add = [&](Figures::Parts& sum, const Figures::Parts& one) {
                sum.promptTokens += one.promptTokens / double(words.size());
                sum.promptMs += one.promptMs / double(words.size());
                sum.generated += one.generated / double(words.size());
                sum.generateMs += one.generateMs / double(words.size());
                sum.wallMs += one.wallMs / double(words.size());
            };
            for (int w = 0; w < words.size(); ++w) {
                text += words[w];
                for (int turn = 0; turn < 2; ++turn) {
                    settle();
                    t = nowMs();
                    if ((w + turn) % 2 == 0) {
                        Figures::Parts parts;
                        server.complete(text, error, &parts);
                        theirs.push_back(nowMs() - t);
                        parts.wallMs = theirs.back();
                        add(theirParts, parts);
                        noteError(*f, error);
                        continue;
                    }
                    const auto word =
                        onQueue(rt, [&, j = makeJob(rt, *f, text, kTraceMaxTokens)] { return rt.generate(j); });
                    ours.push_back(nowMs() - t);
                    f->wordReused[k] = word.reusedTokens;
                    add(ourParts, {double(word.promptTokens - word.reusedTokens), word.promptMilliseconds,
                               double(word.generatedTokens), word.generateMilliseconds, ours.back()});
                }
            }
            if (k == 1) {
                f->wordParts = ourParts;
                f->serverWordParts = theirParts;
            }
            f->word[k] = percentile(ours, 0.5);
            f->serverWord[k] = percentile(theirs, 0.5);
            if (k == 0)
                continue;
            for (int field = 1; field < 3; ++field)
                onQueue(rt, [&, j = makeJob(rt, *f, f->prompt[field] + QStringLiteral(" We"), kTraceMaxTokens)] {
                    return rt.generate(j);
                });
            t = nowMs();
            const auto back = onQueue(rt, [&, j = makeJob(rt, *f, text + QStringLiteral(" the"), kTraceMaxTokens)] {
                return rt.generate(j);
            });
            f->returnMs = nowMs() - t;
            f->returnReused = back.reusedTokens;
        }
        state.SetIterationTime(f->cold[1] / 1000.0);
    }
    state.counters["cold_ms"] = f->cold[1];
    state.counters["cold_fixed_ms"] = f->cold[0];
}

void BM_LlamaBench(benchmark::State& state, Figures* f)
{
    for (auto _ : state) {
        const int counts[2] = {fixedThreads(), f->machine.batch};
        for (int k = 0; k < 2; ++k)
            f->benchPp[k] = averageTps(runLlamaBench(*f, counts[k], {"-p", QString::number(kPromptTokens), "-n", "0"}),
                                       kPromptTokens, 0, 0);
        state.SetIterationTime(1);
    }
    state.counters["pp_tok_s"] = f->benchPp[1];
}

// Generation after the prompt, taking turns with llama-bench's generation at the same depth and
// threads so that a change in the machine's load hits both alike; the best round of each counts.
void BM_Generation(benchmark::State& state, Figures* f)
{
    for (auto _ : state) {
        LlamaRuntime rt(kContextTokens, 0);
        onQueue(rt, [&] { rt.load(f->path); });
        for (int round = 0; round < 3; ++round) {
            // The prompt's decode gives the first token; each one after it costs a decode.
            // llama-bench's -n counts decodes after its depth, so the runtime makes one token
            // more and counts the decodes, at llama-bench's depth set to the prompt's tokens.
            const auto gen =
                onQueue(rt, [&, j = makeJob(rt, *f, f->prompt[0], kGenerateTokens + 1)] { return rt.generate(j); });
            f->oursGenTps =
                std::max(f->oursGenTps, (gen.generatedTokens - 1) / (gen.generateMilliseconds / 1000.0));
            f->genDepth = gen.promptTokens;
            const auto tg = runLlamaBench(*f, f->machine.generation,
                                          {"-p", "0", "-n", QString::number(kGenerateTokens), "-d",
                                           QString::number(gen.promptTokens)});
            f->benchTgDepth = std::max(f->benchTgDepth, averageTps(tg, 0, kGenerateTokens, gen.promptTokens));
        }
        state.SetIterationTime(1);
    }
    state.counters["gen_tok_s"] = f->oursGenTps;
    state.counters["llama_bench_tok_s"] = f->benchTgDepth;
}

// One keystroke trace: a runtime and llama-server at the same threads, taking turns request by
// request (who goes first alternates). Only one runtime lives in the process while it runs, so
// that no other runtime's thread pool polls beside it.
void runTrace(Figures& f, Trace& t, int threads, double wordFloor)
{
    const int generation = threads > 0 ? threads : f.machine.generation;
    const int batch = threads > 0 ? threads : f.machine.batch;
    t.threads = {batch, generation};
    Server server(f, generation, batch);
    if (!server.up()) {
        noteError(f, QStringLiteral("llama-server did not start"));
        return;
    }
    QString error;
    // The field as it was before typing: cold requests are not part of the trace.
    server.complete(f.prompt[0], error);
    noteError(f, error);
    settle();
    LlamaRuntime rt(kContextTokens, threads);
    onQueue(rt, [&] { rt.load(f.path); });
    onQueue(rt, [&, j = makeJob(rt, f, f.prompt[0], kTraceMaxTokens)] { return rt.generate(j); });
    t.ours.clear();
    t.server.clear();
    double tokens = 0, ourTokens = 0;
    for (int i = 1; i <= traceKeys(); ++i) {
        const QString typed = kTyped.left(i);
        for (int turn = 0; turn < 2; ++turn) {
            settle();
            const double start = nowMs();
            if ((i + turn) % 2 == 0) {
                QString failure;
                const int n = server.complete(tracePrompt(f, typed), failure);
                t.server.push_back(nowMs() - start);
                noteError(f, failure);
                if (!failure.isEmpty() && qEnvironmentVariableIsSet("TQ_BENCH_VERBOSE"))
                    std::fprintf(stderr, "keystroke %d: %s\n", i, qPrintable(failure));
                tokens += std::max(n, 0);
                if (qEnvironmentVariableIsSet("TQ_BENCH_VERBOSE"))
                    std::fprintf(stderr, "keystroke %d (llama-server): %.1f ms, generated %d\n", i, t.server.back(),
                                 n);
                continue;
            }
            const auto job = keystrokeJob(rt, f, typed, wordFloor);
            const auto out = onQueue(rt, [&] { return rt.generate(job); });
            t.ours.push_back(nowMs() - start);
            ourTokens += out.generatedTokens;
            if (qEnvironmentVariableIsSet("TQ_BENCH_VERBOSE"))
                std::fprintf(stderr, "keystroke %d (runtime): %.1f ms, prompt %d (%.1f ms), reused %d, generated %d\n",
                             i, t.ours.back(), out.promptTokens, out.promptMilliseconds, out.reusedTokens,
                             out.generatedTokens);
        }
    }
    t.oursTokens = ourTokens / double(traceKeys());
    t.serverTokens = tokens / double(traceKeys());
}

// The keystroke trace with the same work as the server at the fixed count and at the runtime's
// own, and with the built-in provider's settings (new-word floor 0.15) at its own.
void BM_KeystrokeTrace(benchmark::State& state, Figures* f)
{
    for (auto _ : state) {
        runTrace(*f, f->trace[0], fixedThreads(), 0.0);
        runTrace(*f, f->trace[1], 0, 0.0);
        runTrace(*f, f->trace[2], 0, 0.15);
        state.SetIterationTime(percentile(f->trace[1].server, 0.5) / 1000.0);
    }
    state.counters["server_p50_ms"] = percentile(f->trace[1].server, 0.5);
    state.counters["same_work_p50_ms"] = percentile(f->trace[1].ours, 0.5);
    state.counters["built_in_p50_ms"] = percentile(f->trace[2].ours, 0.5);
}

void printSummary(const Figures& f)
{
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    auto verdict = [](bool ok) { return ok ? "met" : "MISSED"; };
    const int fixed = fixedThreads();
    // The default model's shape is held to tighter targets, at the runtime's own threads.
    const bool e2b = f.label.startsWith(QLatin1String("E2B"));
    const double wordTarget = e2b ? 0.9 : 1.0, sameWorkTarget = e2b ? 0.9 : 1.0, builtInTarget = e2b ? 0.35 : 0.8;
    // A figure that was not measured (its benchmark filtered out or failed) stays 0.
    std::printf("\nBuilt-in runtime vs llama.cpp — %s model %s, prompt %d tokens\n", qPrintable(f.label),
                f.path.c_str(), f.promptTokens);
    std::printf("  threads: fixed %d; own choice %d for prompt batches (physical cores other programs leave free), "
                "%d for generation (measured)\n",
                fixed, f.machine.batch, f.machine.generation);
    std::printf("  model load + warm-up          %8.2f s (own threads)\n", f.loadSeconds);
    std::printf("                                %12s %12s %12s\n", qPrintable(QStringLiteral("%1 threads").arg(fixed)),
                qPrintable(QStringLiteral("own %1/%2").arg(f.machine.batch).arg(f.machine.generation)), "own/fixed");
    std::printf("  cold request                  %9.1f ms %9.1f ms %12.3f  target <= 0.55: %s\n", f.cold[0], f.cold[1],
                ratio(f.cold[1], f.cold[0]), verdict(f.cold[0] > 0 && ratio(f.cold[1], f.cold[0]) <= 0.55));
    std::printf("  llama-server cold             %9.1f ms %9.1f ms\n", f.serverCold[0], f.serverCold[1]);
    std::printf("  runtime / llama-server cold   %12.3f %12.3f\n", ratio(f.cold[0], f.serverCold[0]),
                ratio(f.cold[1], f.serverCold[1]));
    std::printf("  prompt speed                  %7.0f tok/s %7.0f tok/s  (llama-bench pp%d: %.0f / %.0f tok/s)\n",
                f.promptTps[0], f.promptTps[1], kPromptTokens, f.benchPp[0], f.benchPp[1]);
    std::printf("  next word (median of %2d)      %9.1f ms %9.1f ms  (%d tokens reused)\n", int(kNextWords.size()),
                f.word[0], f.word[1], f.wordReused[1]);
    std::printf("  llama-server next word        %9.1f ms %9.1f ms\n", f.serverWord[0], f.serverWord[1]);
    std::printf("  next word / llama-server      %12.3f %12.3f  target <= %.2f%s: %s\n", ratio(f.word[0], f.serverWord[0]),
                ratio(f.word[1], f.serverWord[1]), wordTarget, e2b ? " (own)" : "",
                verdict(f.serverWord[1] > 0 && (e2b || ratio(f.word[0], f.serverWord[0]) <= wordTarget)
                        && ratio(f.word[1], f.serverWord[1]) <= wordTarget));
    const Figures::Parts& a = f.wordParts;
    const Figures::Parts& b = f.serverWordParts;
    auto each = [](double ms, double n) { return n > 0 ? ms / n : 0.0; };
    std::printf("  next word (own), mean: runtime %.1f prompt tokens %.1f ms + %.1f generated %.1f ms (%.1f ms each) "
                "+ rest %.1f ms\n",
                a.promptTokens, a.promptMs, a.generated, a.generateMs, each(a.generateMs, a.generated),
                a.wallMs - a.promptMs - a.generateMs);
    std::printf("                     llama-server %.1f prompt tokens %.1f ms + %.1f generated %.1f ms (%.1f ms each) "
                "+ rest %.1f ms\n",
                b.promptTokens, b.promptMs, b.generated, b.generateMs, each(b.generateMs, b.generated),
                b.wallMs - b.promptMs - b.generateMs);
    std::printf("  next word / cold (own)        %12.3f  target <= 0.15: %s\n", ratio(f.word[1], f.cold[1]),
                verdict(f.cold[1] > 0 && ratio(f.word[1], f.cold[1]) <= 0.15));
    std::printf("  back to the first field after two others  %8.1f ms (%d tokens reused)  / cold %.3f, "
                "target <= 0.15: %s\n",
                f.returnMs, f.returnReused, ratio(f.returnMs, f.cold[1]),
                verdict(f.cold[1] > 0 && ratio(f.returnMs, f.cold[1]) <= 0.15));
    std::printf("  generation at depth %d, %d threads  %6.1f tok/s  (llama-bench %.1f tok/s)  ratio %.3f, "
                "target >= 0.95: %s\n",
                f.genDepth, f.machine.generation, f.oursGenTps, f.benchTgDepth, ratio(f.oursGenTps, f.benchTgDepth),
                verdict(ratio(f.oursGenTps, f.benchTgDepth) >= 0.95));
    std::printf("  keystroke trace (%lld requests, %d tokens each at most), taking turns with llama-server at the "
                "same threads\n",
                static_cast<long long>(traceKeys()), kTraceMaxTokens);
    std::printf("    %-38s %10s %10s %8s %10s %10s %8s %8s\n", "", "p50 ms", "p90 ms", "tokens", "server p50",
                "server p90", "tokens", "p50/srv");
    const char* names[3] = {"same work", "same work", "built-in settings"};
    double ratios[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        const Trace& t = f.trace[k];
        const double server = percentile(t.server, 0.5);
        ratios[k] = ratio(percentile(t.ours, 0.5), server);
        const QString label = QStringLiteral("%1, %2/%3 threads%4")
                                  .arg(QString::fromLatin1(names[k]))
                                  .arg(t.threads.batch)
                                  .arg(t.threads.generation)
                                  .arg(k == 0 ? QStringLiteral(" (fixed)") : QStringLiteral(" (own)"));
        std::printf("    %-38s %10.1f %10.1f %8.1f %10.1f %10.1f %8.1f %8.3f\n", qPrintable(label),
                    percentile(t.ours, 0.5), percentile(t.ours, 0.9), t.oursTokens, server, percentile(t.server, 0.9),
                    t.serverTokens, ratios[k]);
    }
    std::printf("    target same work <= %.2f at %s: %s; built-in settings <= %.2f: %s\n", sameWorkTarget,
                e2b ? "own" : "both",
                verdict(ratios[1] > 0 && ratios[1] <= sameWorkTarget
                        && (e2b || (ratios[0] > 0 && ratios[0] <= sameWorkTarget))),
                builtInTarget, verdict(ratios[2] > 0 && ratios[2] <= builtInTarget));
    std::printf("  llama-server errors: %s (%lld tokens that are not whole UTF-8 banned there)\n",
                f.serverError.isEmpty() ? "none" : qPrintable(f.serverError), static_cast<long long>(f.banned.size()));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const QStringList only = qEnvironmentVariable("TQ_BENCH_ONLY").split(u',', Qt::SkipEmptyParts);
    auto add = [&](const QString& label, const std::string& path) {
        auto f = std::make_unique<Figures>();
        f->label = label;
        f->path = path;
        models().push_back(std::move(f));
    };
    if (const QString own = qEnvironmentVariable("TQ_BENCH_MODEL"); !own.isEmpty()) {
        add(QStringLiteral("given"), own.toStdString());
    } else {
        if (only.isEmpty() || only.contains(QLatin1String("250m")))
            add(QStringLiteral("250M"), writtenModel(QStringLiteral("bench-llama-250m-q8.gguf"),
                                                     {"--embd", "1024", "--layers", "20", "--heads", "16", "--kv-heads",
                                                      "4", "--ff", "2816", "--type", "q8_0"}));
        if (only.isEmpty() || only.contains(QLatin1String("1b")))
            add(QStringLiteral("1B realistic"),
                writtenModel(QStringLiteral("bench-llama-1b-q8.gguf"),
                             {"--embd", "2048", "--layers", "22", "--heads", "32", "--kv-heads", "4", "--ff", "5632",
                              "--type", "q8_0"}));
        if (only.isEmpty() || only.contains(QLatin1String("e2b")))
            add(QStringLiteral("E2B shape"),
                writtenModel(QStringLiteral("bench-gemma4-e2b-q8.gguf"),
                             {"--arch", "gemma4", "--embd", "1536", "--layers", "35", "--heads", "8", "--kv-heads",
                              "1", "--head-dim", "256", "--head-dim-full", "512", "--ff", "6144", "--ff-shared",
                              "12288", "--per-layer", "256", "--shared-kv", "20", "--full-every", "5", "--window",
                              "512", "--type", "q8_0"},
                             TQ_LLAMA_SOURCE "/models/ggml-vocab-gemma-4.gguf"));
    }
    for (auto& f : models()) {
        prepare(*f);
        const std::string suffix = "/" + f->label.toStdString();
        Figures* p = f.get();
        benchmark::RegisterBenchmark(("BM_LlamaBench" + suffix).c_str(), BM_LlamaBench, p)
            ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Cold" + suffix).c_str(), BM_Cold, p)
            ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Generation" + suffix).c_str(), BM_Generation, p)
            ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_KeystrokeTrace" + suffix).c_str(), BM_KeystrokeTrace, p)
            ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& f : models())
        printSummary(*f);
    return 0;
}
