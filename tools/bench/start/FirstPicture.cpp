// Preloaded into a program started by compare-start.sh: writes the wall
// clock, in nanoseconds since the epoch, at the first picture the program
// sends to the X server, into the file ZELVINE_FIRST_PICTURE names. The
// program's own painting log would do as well, but its messages cost each
// program time in proportion to its widgets.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

struct Cookie {
    unsigned int sequence;
};

void NoteFirstPicture()
{
    static bool noted = false;
    if (noted)
        return;
    noted = true;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const char* path = std::getenv("ZELVINE_FIRST_PICTURE");
    if (FILE* out = path ? std::fopen(path, "w") : nullptr) {
        std::fprintf(out, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fclose(out);
    }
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

} // extern "C"
