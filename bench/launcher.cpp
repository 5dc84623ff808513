#include "launcher.h"

#include "monotonic.h"
#include "records.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

} // namespace

ChildRun runChild(const std::vector<std::string> &args)
{
    static const std::string self = selfPath();
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(self.c_str()));
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);

    ChildRun child;
    pid_t pid = 0;
    child.spawnNs = monotonicNs();
    const int error = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (error != 0) {
        std::fprintf(stderr, "posix_spawn: %s\n", std::strerror(error));
        std::exit(1);
    }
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
    for (const std::string_view program : programNames) {
        samples.modes.emplace_back(program);
        samples.modes.push_back(bareMode(program));
    }
    std::mt19937 random(1);
    constexpr int warmup = 2; // rounds that fill the caches and are dropped
    for (int run = -warmup; run < runs; ++run) {
        std::vector<std::string> order = samples.modes;
        std::shuffle(order.begin(), order.end(), random);
        for (const std::string &mode : order) {
            const ChildRun child = runChild({ "window", mode });
            const std::optional<WindowRecord> record
                    = child.ok ? WindowRecord::fromLine(child.output) : std::nullopt;
            if (!record) {
                std::fprintf(stderr, "window %s failed: %s\n", mode.c_str(), child.output.c_str());
                return std::nullopt;
            }
            if (run < 0)
                continue;
            WindowSamples &window = samples.byMode[mode];
            window.fromSpawnMs.push_back(ms(record->frameNs - child.spawnNs));
            window.fromMainMs.push_back(ms(record->frameNs - record->mainNs));
            window.maxRssMib.push_back(double(record->maxRssKb) / 1024);
            const std::int64_t marks[] = { child.spawnNs, record->mainNs, record->appNs,
                record->windowNs, record->shownNs, record->frameNs };
            for (int i = 0; i < startupPhaseCount; ++i)
                window.phasesMs[i].push_back(ms(marks[i + 1] - marks[i]));
        }
    }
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
