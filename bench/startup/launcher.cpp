// Starts programs a number of times on the X display, in turn, and measures for each, for the
// whole process and from outside: the time from the start until its window is mapped, the time
// until the window first shows its complete picture (the picture it then keeps), and its
// resident memory shortly after. Prints the medians, a line per program:
// "<map ms> <paint ms> <kilobytes>". Taking the programs in turn keeps a drift of the machine's
// speed out of their ratios.
//
// The window's pixels are read back through shared memory every millisecond or so from the map
// on, until they have not changed for a while; the complete picture is the last one, and its
// time the first sample from which on the window showed nothing else.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long resident_kb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// Reads a window's pixels through a shared-memory image of the largest size it may have.
class Reader {
  public:
    Reader(Display* d, int width, int height) : d_(d) {
        const int screen = DefaultScreen(d);
        image_ = XShmCreateImage(d, DefaultVisual(d, screen), DefaultDepth(d, screen), ZPixmap,
                                 nullptr, &info_, width, height);
        info_.shmid =
            shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * image_->height,
                   IPC_CREAT | 0600);
        info_.shmaddr = image_->data = static_cast<char*>(shmat(info_.shmid, nullptr, 0));
        info_.readOnly = False;
        XShmAttach(d, &info_);
        XSync(d, False);
        shmctl(info_.shmid, IPC_RMID, nullptr);
    }
    ~Reader() {
        XShmDetach(d_, &info_);
        XSync(d_, False);
        shmdt(info_.shmaddr);
        image_->data = nullptr;
        XDestroyImage(image_);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // A hash of the window's pixels (0 when they cannot be read).
    std::uint64_t hash(Window w, int width, int height) {
        width = std::min(width, image_->width);
        height = std::min(height, image_->height);
        image_->width = width;
        image_->height = height;
        if (!XShmGetImage(d_, w, image_, 0, 0, AllPlanes)) return 0;
        std::uint64_t h = 0xcbf29ce484222325ull;
        for (int y = 0; y < height; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(image_->data + y * image_->bytes_per_line);
            for (int x = 0; x < width; ++x) h = (h ^ (row[x] & 0xFFFFFF)) * 0x100000001b3ull;
        }
        return h;
    }

  private:
    Display* d_;
    XShmSegmentInfo info_{};
    XImage* image_ = nullptr;
};

int ignore_errors(Display*, XErrorEvent*) {
    return 0;
}

struct Run {
    double map_ms = 0, paint_ms = 0;
    long kb = 0;
};

bool measure(Display* d, char** argv, Run& out) {
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, True);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // What the program says (an audio library's complaints) is not the benchmark's.
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execv(argv[0], argv);
        _exit(127);
    }
    bool ok = false;
    Window w = 0;
    while (ms_since(start) < 10000) {
        if (!XPending(d)) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify && e.xmap.event == root) {
            w = e.xmap.window;
            out.map_ms = ms_since(start);
            break;
        }
    }
    if (w) {
        XWindowAttributes a{};
        XGetWindowAttributes(d, w, &a);
        Reader reader(d, a.width, a.height);
        std::uint64_t last = 0;
        double since = 0, changed_at = ms_since(start);
        // Until the picture has stood for 700 ms.
        while (ms_since(start) - changed_at < 700 && ms_since(start) < 10000) {
            const std::uint64_t h = reader.hash(w, a.width, a.height);
            const double t = ms_since(start);
            if (h != last) {
                last = h;
                since = t;
                changed_at = t;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        out.paint_ms = since;
        ok = last != 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    out.kb = resident_kb(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XSelectInput(d, root, NoEventMask);
    return ok && out.kb > 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <runs> <program>...\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d || !XShmQueryExtension(d)) {
        std::fprintf(stderr, "%s: no X display with shared memory images\n", argv[0]);
        return 1;
    }
    XSetErrorHandler(ignore_errors);
    const int runs = std::max(1, std::atoi(argv[1]));
    const int programs = argc - 2;
    std::vector<std::vector<double>> maps(programs), paints(programs), mems(programs);
    for (int i = 0; i < runs; ++i)
        for (int p = 0; p < programs; ++p) {
            char* program[] = {argv[2 + p], nullptr};
            Run r;
            if (!measure(d, program, r)) {
                std::fprintf(stderr, "%s: no window was shown\n", program[0]);
                return 1;
            }
            maps[p].push_back(r.map_ms);
            paints[p].push_back(r.paint_ms);
            mems[p].push_back(static_cast<double>(r.kb));
        }
    for (int p = 0; p < programs; ++p)
        std::printf("%.1f %.1f %.0f\n", median(maps[p]), median(paints[p]), median(mems[p]));
    XCloseDisplay(d);
    return 0;
}
