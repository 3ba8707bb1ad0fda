// Preloaded into a program started by compare-start.sh: writes the wall
// clock, in nanoseconds since the epoch, at the first picture the program
// sends to the X server, into the file ZELVINE_FIRST_PICTURE names. The
// program's own painting log would do as well, but its messages cost each
// program time in proportion to its widgets.
//
// For start-phases.sh, with ZELVINE_START_PHASES naming a file: where the
// start passes from one part to the next (libraries loaded, application
// object begun and made, event loop entered, first picture), the clock and
// the main thread's processor time are noted, written at the first picture,
// and the program ends there. The thread's own time is far steadier from
// start to start than the clock, so parts of a fraction of a millisecond
// show in a few dozen starts.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

struct Cookie {
    unsigned int sequence;
};

long long Nanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Phase {
    const char* name;
    long long wall, thread;
};
Phase g_phases[8];
int g_phaseCount = 0;

// Noted only on the thread that starts the program: the phases are its.
void NotePhase(const char* name)
{
    static const bool wanted = std::getenv("ZELVINE_START_PHASES") != nullptr;
    if (wanted && g_phaseCount < 8 && getpid() == gettid())
        g_phases[g_phaseCount++] = {name, Nanoseconds(CLOCK_REALTIME), Nanoseconds(CLOCK_THREAD_CPUTIME_ID)};
}

void WritePhasesAndEnd()
{
    const char* path = std::getenv("ZELVINE_START_PHASES");
    if (!path)
        return;
    if (FILE* out = std::fopen(path, "w")) {
        for (int i = 0; i < g_phaseCount; ++i)
            std::fprintf(out, "%s %lld %lld\n", g_phases[i].name, g_phases[i].wall, g_phases[i].thread);
        std::fclose(out);
    }
    _exit(0);
}

__attribute__((constructor)) void NoteLoaded() { NotePhase("loaded"); }

void NoteFirstPicture()
{
    static bool noted = false;
    if (noted)
        return;
    noted = true;
    NotePhase("picture");
    const long long now = Nanoseconds(CLOCK_REALTIME);
    const char* path = std::getenv("ZELVINE_FIRST_PICTURE");
    if (FILE* out = path ? std::fopen(path, "w") : nullptr) {
        std::fprintf(out, "%lld\n", now);
        std::fclose(out);
    }
    WritePhasesAndEnd();
}

// The X library is opened by Qt's platform plugin after the program has
// started, so the real function is looked up in it when first called.
template <class Fn> Fn Real(const char* library, const char* name)
{
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    return handle ? reinterpret_cast<Fn>(dlsym(handle, name)) : nullptr;
}

} // namespace

extern "C" {

using ShmPutImage = Cookie (*)(void*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                               int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
using PutImage = Cookie (*)(void*, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t, int16_t, int16_t, uint8_t, uint8_t,
                            uint32_t, const uint8_t*);

__attribute__((visibility("default"))) Cookie xcb_shm_put_image(void* c, uint32_t drawable, uint32_t gc, uint16_t totalWidth,
                                                               uint16_t totalHeight, uint16_t srcX, uint16_t srcY,
                                                               uint16_t srcWidth, uint16_t srcHeight, int16_t dstX,
                                                               int16_t dstY, uint8_t depth, uint8_t format,
                                                               uint8_t sendEvent, uint32_t shmseg, uint32_t offset)
{
    static const ShmPutImage real = Real<ShmPutImage>("libxcb-shm.so.0", "xcb_shm_put_image");
    NoteFirstPicture();
    return real(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX, dstY, depth, format,
                sendEvent, shmseg, offset);
}

__attribute__((visibility("default"))) Cookie xcb_put_image(void* c, uint8_t format, uint32_t drawable, uint32_t gc,
                                                           uint16_t width, uint16_t height, int16_t dstX, int16_t dstY,
                                                           uint8_t leftPad, uint8_t depth, uint32_t dataLength,
                                                           const uint8_t* data)
{
    static const PutImage real = Real<PutImage>("libxcb.so.1", "xcb_put_image");
    NoteFirstPicture();
    return real(c, format, drawable, gc, width, height, dstX, dstY, leftPad, depth, dataLength, data);
}

// The application object's constructors and its event loop, looked up
// past this library. Qt exports both constructors; a program calls the
// complete one, a subclass the base one.
using ApplicationConstructor = void (*)(void*, int&, char**, int);
using EventLoop = int (*)();

void ConstructApplication(const char* symbol, void* self, int& argc, char** argv, int flags)
{
    const auto real = reinterpret_cast<ApplicationConstructor>(dlsym(RTLD_NEXT, symbol));
    NotePhase("application");
    real(self, argc, argv, flags);
    NotePhase("window");
}

__attribute__((visibility("default"))) void _ZN12QApplicationC1ERiPPci(void* self, int& argc, char** argv, int flags)
{
    ConstructApplication("_ZN12QApplicationC1ERiPPci", self, argc, argv, flags);
}

__attribute__((visibility("default"))) void _ZN12QApplicationC2ERiPPci(void* self, int& argc, char** argv, int flags)
{
    ConstructApplication("_ZN12QApplicationC2ERiPPci", self, argc, argv, flags);
}

__attribute__((visibility("default"))) int _ZN12QApplication4execEv()
{
    static const auto real = reinterpret_cast<EventLoop>(dlsym(RTLD_NEXT, "_ZN12QApplication4execEv"));
    NotePhase("loop");
    return real();
}

} // extern "C"
