// Runs a program several times and reports its best wall-clock time, its
// best processor time (user + system) and its largest peak resident size,
// taken from the kernel's own accounting of each finished child (wait4).
//
//   bench_measure RUNS PROGRAM [ARGUMENTS...]
//
// Prints one line: "wall=<seconds> cpu=<seconds> maxrss_kb=<kilobytes>".
// The program's own output goes to /dev/null; a run that fails stops the
// measurement with status 1.

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

double seconds(const timeval& t)
{
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_measure RUNS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    if (runs < 1 || runs > 1000) {
        std::fprintf(stderr, "bench_measure: RUNS must be 1 to 1000\n");
        return 2;
    }
    double bestWall = std::numeric_limits<double>::max();
    double bestCpu = std::numeric_limits<double>::max();
    long maxRss = 0;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child < 0) {
            std::perror("bench_measure: fork");
            return 1;
        }
        if (child == 0) {
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
            execvp(argv[2], argv + 2);
            _exit(127);
        }
        int status = 0;
        rusage usage {};
        if (wait4(child, &status, 0, &usage) != child) {
            std::perror("bench_measure: wait4");
            return 1;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "bench_measure: %s failed (status %d)\n", argv[2], status);
            return 1;
        }
        bestWall = std::min(bestWall, wall);
        bestCpu = std::min(bestCpu, seconds(usage.ru_utime) + seconds(usage.ru_stime));
        maxRss = std::max(maxRss, usage.ru_maxrss);
    }
    std::printf("wall=%.3f cpu=%.3f maxrss_kb=%ld\n", bestWall, bestCpu, maxRss);
    return 0;
}
