#include "launcher.h"

#include "monotonic.h"
#include "paintwatch.h"
#include "records.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

extern char **environ;

namespace {

std::string selfPath()
{
    std::array<char, 4096> path {};
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0) {
        std::perror("readlink /proc/self/exe");
        std::exit(1);
    }
    return std::string(path.data(), std::size_t(n));
}

double ms(std::int64_t ns)
{
    return double(ns) / 1e6;
}

// Starts argv[0] with argv, its standard output on stdoutFd unless that is -1,
// closing closeFd in it unless that is -1; spawnNs is set just before.
pid_t spawn(
        const std::vector<std::string> &command, int stdoutFd, int closeFd, std::int64_t &spawnNs)
{
    std::vector<char *> argv;
    for (const std::string &arg : command)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd != -1) {
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, stdoutFd);
    }
    if (closeFd != -1)
        posix_spawn_file_actions_addclose(&actions, closeFd);
    pid_t pid = 0;
    spawnNs = monotonicNs();
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "posix_spawn %s: %s\n", argv[0], std::strerror(error));
        std::exit(1);
    }
    return pid;
}

// Each program, then its bare window.
std::vector<std::string> windowModes()
{
    std::vector<std::string> modes;
    for (const std::string_view program : programNames) {
        modes.emplace_back(program);
        modes.push_back(bareMode(program));
    }
    return modes;
}

// Calls measure(mode, kept) `runs` times for every mode, the modes in a
// shuffled order in each round, after two rounds that fill the caches and
// whose figures are not kept; false as soon as a measurement fails.
template<class Measure>
bool interleavedRounds(const std::vector<std::string> &modes, int runs, Measure measure)
{
    std::mt19937 random(1);
    constexpr int warmup = 2;
    for (int run = -warmup; run < runs; ++run) {
        std::vector<std::string> order = modes;
        std::shuffle(order.begin(), order.end(), random);
        for (const std::string &mode : order) {
            if (!measure(mode, run >= 0))
                return false;
        }
    }
    return true;
}

// The built programs, as the build names them; the bare window's program.
constexpr const char *builtPrograms[] = { ZORVIK_BUILT_PROGRAMS };
constexpr const char *bareWindowProgram = ZORVIK_BARE_WINDOW_PROGRAM;

// The command that starts the window of a mode as a program of its own.
std::vector<std::string> programCommand(std::string_view mode)
{
    for (const std::string_view program : programNames) {
        if (mode == bareMode(program))
            return { bareWindowProgram, std::string(program) };
        if (mode != program)
            continue;
        for (const char *path : builtPrograms) {
            const std::string_view built = path;
            if (built.substr(built.rfind('/') + 1) == program)
                return { std::string(built) };
        }
    }
    std::fprintf(stderr, "no program built for %s\n", std::string(mode).c_str());
    return {};
}

// The peak resident memory of a running process (VmHWM), in KiB; 0 if unread.
long peakRssKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

// One start-up of the window of a mode in a child of this program, added to
// `window` unless that is null; false if the child failed.
bool measureWindowProcess(const std::string &mode, WindowSamples *window)
{
    const ChildRun child = runChild({ "window", mode });
    const std::optional<WindowRecord> record
            = child.ok ? WindowRecord::fromLine(child.output) : std::nullopt;
    if (!record) {
        std::fprintf(stderr, "window %s failed: %s\n", mode.c_str(), child.output.c_str());
        return false;
    }
    if (!window)
        return true;
    window->fromSpawnMs.push_back(ms(record->frameNs - child.spawnNs));
    window->fromMainMs.push_back(ms(record->frameNs - record->mainNs));
    window->maxRssMib.push_back(double(record->maxRssKb) / 1024);
    const std::int64_t marks[] = { child.spawnNs, record->mainNs, record->appNs, record->windowNs,
        record->shownNs, record->frameNs };
    for (int i = 0; i < startupPhaseCount; ++i)
        window->phasesMs[i].push_back(ms(marks[i + 1] - marks[i]));
    return true;
}

// One start-up of the window of a mode as a program of its own, up to its
// first paint, then 50 ms of running before its peak memory is read and it is
// stopped; added to `program` unless that is null. False if it painted no
// window or ended by itself.
bool measureProgram(PaintWatch &watch, const std::string &mode, ProgramSamples *program)
{
    const std::vector<std::string> command = programCommand(mode);
    if (command.empty())
        return false;
    watch.reset();
    std::int64_t spawnNs = 0;
    const pid_t pid = spawn(command, -1, -1, spawnNs);
    const std::optional<std::int64_t> paintedNs = watch.waitForPaintedWindow(5000);
    if (!paintedNs)
        std::fprintf(stderr, "%s: no window painted\n", command[0].c_str());
    usleep(50'000);
    const long peakKb = peakRssKb(pid);
    int status = 0;
    const bool running = waitpid(pid, &status, WNOHANG) == 0;
    if (running) {
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
    } else {
        std::fprintf(stderr, "%s ended before it was stopped\n", command[0].c_str());
    }
    if (!paintedNs || !running || peakKb <= 0)
        return false;
    if (program) {
        program->firstPaintMs.push_back(ms(*paintedNs - spawnNs));
        program->peakMib.push_back(double(peakKb) / 1024);
    }
    return true;
}

} // namespace

ChildRun runChild(const std::vector<std::string> &args)
{
    static const std::string self = selfPath();
    std::vector<std::string> command { self };
    command.insert(command.end(), args.begin(), args.end());

    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    ChildRun child;
    const pid_t pid = spawn(command, fds[1], fds[0], child.spawnNs);
    close(fds[1]);
    std::array<char, 4096> buffer {};
    ssize_t n = 0;
    while ((n = read(fds[0], buffer.data(), buffer.size())) > 0)
        child.output.append(buffer.data(), std::size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    child.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return child;
}

std::optional<StartupSamples> collectStartup(int runs)
{
    StartupSamples samples;
    samples.runs = runs;
    samples.modes = windowModes();
    const auto measure = [&](const std::string &mode, bool kept) {
        return measureWindowProcess(mode, kept ? &samples.byMode[mode] : nullptr);
    };
    if (!interleavedRounds(samples.modes, runs, measure))
        return std::nullopt;
    return samples;
}

std::optional<ProgramStartupSamples> collectProgramStartup(int runs)
{
    PaintWatch watch;
    if (!watch.ok())
        return std::nullopt;
    ProgramStartupSamples samples;
    samples.runs = runs;
    samples.modes = windowModes();
    const auto measure = [&](const std::string &mode, bool kept) {
        return measureProgram(watch, mode, kept ? &samples.byMode[mode] : nullptr);
    };
    if (!interleavedRounds(samples.modes, runs, measure))
        return std::nullopt;
    samples.oneColourFills = watch.oneColourFills();
    return samples;
}

std::optional<ResponseSamples> collectResponse(int runs)
{
    ResponseSamples samples;
    samples.runs = runs;
    for (int run = 0; run < runs; ++run) {
        const ChildRun child = runChild({ "response-run", std::to_string(1000 + run) });
        if (!child.ok) {
            std::fprintf(stderr, "response run %d failed: %s\n", run, child.output.c_str());
            return std::nullopt;
        }
        std::istringstream lines(child.output);
        std::string line;
        while (std::getline(lines, line)) {
            const std::optional<ClickRecord> click = ClickRecord::fromLine(line);
            if (!click)
                continue;
            const double response = ms(click->frameEndNs - click->releaseNs);
            samples.responseMs.push_back(response);
            samples.fromPressMs.push_back(ms(click->frameEndNs - click->pressNs));
            samples.handlerMs.push_back(ms(click->handledNs - click->releaseNs));
            samples.waitMs.push_back(ms(click->frameStartNs - click->handledNs));
            samples.frameMs.push_back(ms(click->frameEndNs - click->frameStartNs));
            (click->click == 0 ? samples.startClickMs : samples.answerClickMs).push_back(response);
        }
    }
    if (samples.responseMs.empty()) {
        std::fprintf(stderr, "no clicks measured\n");
        return std::nullopt;
    }
    return samples;
}
