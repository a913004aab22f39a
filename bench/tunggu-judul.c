// Waits until a top-level window's title contains TEXT, then prints the CLOCK_MONOTONIC time
// (ns, the clock Node's process.hrtime uses) and exits. Event-driven: polling would blur
// the start-up figure and steal one of the two cores from the browser under test.
// Usage: tunggu-judul TEXT [timeout-seconds]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static Atom NET_WM_NAME, UTF8, NET_CLIENT_LIST;

static long long sekarang(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static int judulCocok(Display* d, Window w, const char* teks) {
  Atom jenis;
  int format;
  unsigned long n, sisa;
  unsigned char* isi = NULL;
  int cocok = 0;
  if (XGetWindowProperty(d, w, NET_WM_NAME, 0, 4096, False, UTF8, &jenis, &format, &n, &sisa, &isi) == Success &&
      isi) {
    cocok = strstr((char*)isi, teks) != NULL;
    XFree(isi);
  }
  if (!cocok) {
    char* nama = NULL;
    if (XFetchName(d, w, &nama) && nama) {
      cocok = strstr(nama, teks) != NULL;
      XFree(nama);
    }
  }
  return cocok;
}

// Watches every client the window manager lists; a window that appears later is picked
// up from the root's _NET_CLIENT_LIST change, and its title is checked once on adoption.
static int periksaKlien(Display* d, Window akar, const char* teks) {
  Atom jenis;
  int format;
  unsigned long n, sisa;
  unsigned char* isi = NULL;
  int cocok = 0;
  if (XGetWindowProperty(d, akar, NET_CLIENT_LIST, 0, 1024, False, XA_WINDOW, &jenis, &format, &n, &sisa, &isi) ==
          Success &&
      isi) {
    Window* w = (Window*)isi;
    for (unsigned long i = 0; i < n && !cocok; i++) {
      XSelectInput(d, w[i], PropertyChangeMask);
      cocok = judulCocok(d, w[i], teks);
    }
    XFree(isi);
  }
  return cocok;
}

static int abaikan(Display* d, XErrorEvent* e) { return 0; }  // a window may vanish mid-query

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: %s TEXT [timeout-seconds]\n", argv[0]);
    return 2;
  }
  const char* teks = argv[1];
  long long batas = sekarang() + (argc > 2 ? atoll(argv[2]) : 60) * 1000000000LL;
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "cannot open display\n");
    return 2;
  }
  XSetErrorHandler(abaikan);
  NET_WM_NAME = XInternAtom(d, "_NET_WM_NAME", False);
  UTF8 = XInternAtom(d, "UTF8_STRING", False);
  NET_CLIENT_LIST = XInternAtom(d, "_NET_CLIENT_LIST", False);
  Window akar = DefaultRootWindow(d);
  XSelectInput(d, akar, PropertyChangeMask);
  XSync(d, False);
  printf("siap\n");
  fflush(stdout);
  if (periksaKlien(d, akar, teks)) goto ketemu;
  for (;;) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type != PropertyNotify) continue;
      if (e.xproperty.window == akar) {
        if (e.xproperty.atom == NET_CLIENT_LIST && periksaKlien(d, akar, teks)) goto ketemu;
      } else if ((e.xproperty.atom == NET_WM_NAME || e.xproperty.atom == XA_WM_NAME) &&
                 judulCocok(d, e.xproperty.window, teks)) {
        goto ketemu;
      }
    }
    long long tersisa = batas - sekarang();
    if (tersisa <= 0) {
      fprintf(stderr, "timed out\n");
      return 1;
    }
    struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
    poll(&p, 1, (int)(tersisa / 1000000) + 1);
  }
ketemu:
  printf("%lld\n", sekarang());
  fflush(stdout);
  XCloseDisplay(d);
  return 0;
}
