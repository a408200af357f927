/* Starts the phone's native library as SDL's Android activity would: loads it, calls its
 * SDL_main, and plays the device: the app goes to the background, comes back, and is closed.
 * Exits with SDL_main's code; 3 when the library or its entry cannot be loaded. */
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>

static void Send(Uint32 type) {
    SDL_Event event;
    SDL_zero(event);
    event.type = type;
    SDL_PushEvent(&event);
}

static int Device(void* unused) {
    (void)unused;
    /* Events pushed before the game reads them wait in SDL's queue, in order. */
    SDL_Delay(1500);
    Send(SDL_APP_WILLENTERBACKGROUND);
    Send(SDL_APP_DIDENTERBACKGROUND);
    SDL_Delay(500);
    Send(SDL_APP_WILLENTERFOREGROUND);
    Send(SDL_APP_DIDENTERFOREGROUND);
    SDL_Delay(500);
    Send(SDL_QUIT);
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: phone-entry-check LIBMAIN\n");
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        fprintf(stderr, "%s\n", dlerror());
        return 3;
    }
    int (*entry)(int, char**) = (int (*)(int, char**))dlsym(library, "SDL_main");
    if (!entry) {
        fprintf(stderr, "no SDL_main in %s\n", argv[1]);
        return 3;
    }
    SDL_Thread* device = SDL_CreateThread(Device, "device", NULL);
    const int code = entry(1, argv);
    SDL_WaitThread(device, NULL);
    return code;
}
