// ANSI string calls for platforms without KERNEL32. Like KERNEL32's, they
// treat a null pointer as an error (a null result, or length 0) instead of
// faulting.
#include <cstring>

#include "platform/win32.h"

extern "C" {

char* lstrcpyA(char* destination, const char* source) {
  if (destination == nullptr || source == nullptr) return nullptr;
  return std::strcpy(destination, source);
}

char* lstrcatA(char* destination, const char* source) {
  if (destination == nullptr || source == nullptr) return nullptr;
  return std::strcat(destination, source);
}

int lstrlenA(const char* text) {
  return text == nullptr ? 0 : static_cast<int>(std::strlen(text));
}

}  // extern "C"
