// Starts a program a number of times and measures, for the whole process, the time from the
// start to its first presented frame and its resident memory shortly after. The frame is
// reported by the first-frame library loaded into the program, through DNK_FIRST_FRAME_FD.
// Prints the medians: "<milliseconds> <kilobytes>".

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

long resident_kb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

bool measure(const char* first_frame, char** argv, double& ms, long& kb) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        setenv("DNK_FIRST_FRAME_FD", std::to_string(fds[1]).c_str(), 1);
        setenv("LD_PRELOAD", first_frame, 1);
        execv(argv[0], argv);
        _exit(127);
    }
    close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    const bool got = poll(&p, 1, 10000) == 1 && (p.revents & POLLIN);
    char c = 0;
    const bool ok = got && read(fds[0], &c, 1) == 1;
    ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    close(fds[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kb = resident_kb(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return ok && kb > 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <first-frame library> <runs> <program> [arguments...]\n",
                     argv[0]);
        return 2;
    }
    const char* first_frame = argv[1];
    const int runs = std::max(1, std::atoi(argv[2]));
    std::vector<double> times, mems;
    for (int i = 0; i < runs; ++i) {
        double ms = 0;
        long kb = 0;
        if (!measure(first_frame, argv + 3, ms, kb)) {
            std::fprintf(stderr, "%s: no frame was presented\n", argv[3]);
            return 1;
        }
        times.push_back(ms);
        mems.push_back(static_cast<double>(kb));
    }
    std::printf("%.1f %.0f\n", median(times), median(mems));
    return 0;
}
