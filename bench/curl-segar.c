// Floor for the relay figure: N sequential POSTs to the same server, each with a fresh libcurl
// handle as the relay makes one per call. Prints one line: "curl N mean_ms".
// Usage: curl-segar URL N
#include <curl/curl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static size_t buang(char* p, size_t s, size_t n, void* d) {
  (void)p;
  (void)d;
  return s * n;
}

static double sekarangMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: curl-segar URL N\n");
    return 2;
  }
  const int n = atoi(argv[2]);
  curl_global_init(CURL_GLOBAL_DEFAULT);
  double t0 = sekarangMs();
  for (int i = 0; i < n; i++) {
    CURL* c = curl_easy_init();
    curl_easy_setopt(c, CURLOPT_URL, argv[1]);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, "{}");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, buang);
    CURLcode rc = curl_easy_perform(c);
    curl_easy_cleanup(c);
    if (rc != CURLE_OK) {
      fprintf(stderr, "curl-segar: %s\n", curl_easy_strerror(rc));
      return 1;
    }
  }
  printf("curl %d %.3f\n", n, (sekarangMs() - t0) / n);
  return 0;
}
