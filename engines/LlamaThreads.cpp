// The built-in runtime's thread counts: the cores a machine has, those other programs leave free,
// and the fewest threads that generate fastest.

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

// This process's tasks running or ready to run now, the calling thread among them: the library's
// threads still spinning after a decode are no other program's load.
int ownRunnableTasks()
{
    int n = 0;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream in(std::string("/proc/self/task/") + entry->d_name + "/stat");
            std::string line;
            std::getline(in, line);
            // The state follows the command name, which is in parentheses and may hold any byte.
            const auto close = line.rfind(')');
            if (close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'R')
                ++n;
        }
        closedir(dir);
    }
    return std::max(n, 1);
}

// Other programs' tasks running or ready to run now. The library's threads stop polling all at
// once a few milliseconds after a decode: when they do so between the system's count and this
// process's own, they would count as others' load. They stop once, so of two readings in a row
// at least one is whole, and the fewer counts (a first reading of none needs no second).
int othersRunnableTasks()
{
    int fewest = std::numeric_limits<int>::max();
    for (int reading = 0; reading < 2 && fewest > 0; ++reading) {
        // The fourth field counts the tasks running or ready to run, this thread among them.
        std::ifstream in("/proc/loadavg");
        double average = 0;
        int running = 0;
        char slash = 0;
        if (!(in >> average >> average >> average >> running >> slash) || slash != '/')
            return 0;
        fewest = std::min(fewest, std::max(0, running - ownRunnableTasks()));
    }
    return fewest;
}

int readNumber(const std::string& path)
{
    std::ifstream in(path);
    int value = -1;
    if (!(in >> value))
        return -1;
    return value;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Threads

int LlamaRuntime::physicalCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const bool masked = sched_getaffinity(0, sizeof allowed, &allowed) == 0;
    const int logicalTotal = int(std::max(1u, std::thread::hardware_concurrency()));
    std::set<std::pair<int, int>> cores; // (package, core)
    int logical = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (masked ? !CPU_ISSET(cpu, &allowed) : cpu >= logicalTotal)
            continue;
        ++logical;
        const std::string topology = "/sys/devices/system/cpu/cpu" + std::to_string(cpu) + "/topology/";
        const int core = readNumber(topology + "core_id");
        const int package = readNumber(topology + "physical_package_id");
        if (core < 0)
            return std::max(1, masked ? CPU_COUNT(&allowed) : logicalTotal);
        cores.insert({package, core});
    }
    return std::max<int>(1, cores.empty() ? logical : int(cores.size()));
}

LlamaRuntime::Threads LlamaRuntime::chooseThreads(int cores)
{
    if (threads_ > 0)
        return {threads_, threads_};
    const int free = freeCoresNow(cores);
    // The machine does not change while the program runs: measured with the first model, among
    // the counts the free cores allow (again by a later load that finds more of them free).
    static std::mutex mutex;
    static std::optional<std::pair<int, int>> measured; // the fastest count, the most tried
    {
        std::lock_guard lock(mutex);
        if (!measured || measured->second < free)
            measured = std::pair{fastestGenerationThreads(free), free};
        machine_ = {cores, measured->first};
    }
    return {std::min(cores, free), std::min(machine_.generation, free)};
}

std::optional<LlamaRuntime::CpuTimes> LlamaRuntime::readCpuTimes()
{
    // user, nice, system, idle, iowait, irq, softirq, steal (guests are counted in user)
    std::ifstream in("/proc/stat");
    std::string label;
    std::uint64_t field[8] = {};
    if (!(in >> label) || label != "cpu")
        return std::nullopt;
    for (std::uint64_t& f : field)
        if (!(in >> f))
            return std::nullopt;
    timespec own{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &own) != 0)
        return std::nullopt;
    CpuTimes t;
    t.milliseconds = nowMilliseconds();
    for (std::uint64_t f : field)
        t.total += f;
    t.idle = field[3] + field[4];
    t.own = double(own.tv_sec) + double(own.tv_nsec) / 1e9;
    return t;
}

// The cores of `cores` that other programs leave free: their share of the CPU time since the last
// reading (idle time and this process's own count as free) while the runtime decoded for most of
// it, and the tasks running now when it mostly waited or the reading is old. At least two: on a
// machine busy throughout, two threads still decode faster than one.
int LlamaRuntime::freeCoresNow(int cores)
{
    const std::optional<CpuTimes> now = readCpuTimes();
    const double span = now && cpuTimes_ ? now->milliseconds - cpuTimes_->milliseconds : 0;
    const bool waited = decodingMilliseconds_ * 2 < span;
    double free = cores;
    if (now && cpuTimes_ && now->total > cpuTimes_->total && !waited) {
        const double ticks = double(now->total - cpuTimes_->total);
        const double own = (now->own - cpuTimes_->own) * double(sysconf(_SC_CLK_TCK));
        const double idle = double(now->idle) - double(cpuTimes_->idle);
        free = std::clamp((idle + own) / ticks, 0.0, 1.0) * cores;
    }
    if (!now || !cpuTimes_ || waited || span >= kCpuStale)
        free = std::min(free, double(cores - othersRunnableTasks()));
    if (now) {
        cpuTimes_ = now;
        decodingMilliseconds_ = 0;
    }
    // A core a tenth used still counts as free.
    return std::clamp(int(std::ceil(free - 0.1)), std::min(2, cores), cores);
}

// Limits the counts in use to the cores free now.
void LlamaRuntime::followFreeCores()
{
    if (threads_ > 0 || machine_.batch <= 0 || (cpuTimes_ && nowMilliseconds() - cpuTimes_->milliseconds < kCpuSample))
        return;
    const int free = freeCoresNow(machine_.batch);
    inUse_ = {std::min(machine_.batch, free), std::min(machine_.generation, free)};
}

// Generating one token reads every weight once: memory bandwidth or the cores bound it, and past
// some count more threads only wait on each other. Times one-token decodes at a quarter, half,
// three quarters and all of the cores, and takes the fewest threads within a few percent of the
// fastest.
int LlamaRuntime::fastestGenerationThreads(int most)
{
    std::vector<int> counts;
    for (int quarter = 1; quarter <= 4; ++quarter) {
        const int n = std::max(1, most * quarter / 4);
        if (counts.empty() || counts.back() != n)
            counts.push_back(n);
    }
    if (counts.size() < 2)
        return most;
    llama_memory_t memory = llama_get_memory(context_.get());
    llama_memory_clear(memory, true);
    Token token = llama_vocab_bos(vocab_);
    if (llama_decode(context_.get(), llama_batch_get_one(&token, 1)) != 0)
        return most;
    // The counts take turns, round by round, so a moment when something else ran slows one
    // round of one count, not every round of it; each count's best round counts.
    std::vector<double> fastest(counts.size(), std::numeric_limits<double>::infinity());
    for (int round = 0; round < kThreadRounds; ++round) {
        for (std::size_t i = 0; i < counts.size(); ++i) {
            llama_set_n_threads(context_.get(), counts[i], most);
            llama_memory_seq_rm(memory, 0, 1, -1);
            Token next = token;
            const double start = nowMilliseconds();
            if (llama_decode(context_.get(), llama_batch_get_one(&next, 1)) != 0) {
                llama_memory_clear(memory, true);
                return most;
            }
            // The first round warms each count up.
            if (round > 0)
                fastest[i] = std::min(fastest[i], nowMilliseconds() - start);
        }
    }
    llama_memory_clear(memory, true);
    const double overall = *std::min_element(fastest.begin(), fastest.end());
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (fastest[i] <= overall * kThreadsTolerance)
            return counts[i];
    return most;
}

} // namespace tq
