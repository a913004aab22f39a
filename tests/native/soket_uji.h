#pragma once
// Loopback sockets for test servers, and the duration of a call (to bound a test's waits,
// never as a speed goal).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>

// A socket bound to a free loopback port; listening with a queue of `antrean` unless
// `antrean` is negative (then connecting is refused at once). -1 on failure.
inline int soketLoopback(int antrean) {
  int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return -1;
  if (antrean >= 0 && ::listen(s, antrean) != 0) return -1;
  return s;
}

inline int portDari(int soket) {
  sockaddr_in a{};
  socklen_t n = sizeof a;
  ::getsockname(soket, reinterpret_cast<sockaddr*>(&a), &n);
  return ntohs(a.sin_port);
}

template <class F>
std::chrono::milliseconds lama(F&& f) {
  auto awal = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - awal);
}
