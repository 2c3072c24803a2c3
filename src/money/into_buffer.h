// into_buffer.h - the one rule of every *Into call: the caller's buffer of
// `size` bytes gets the whole text and its NUL, or nothing.
//
// WriteIntoBuffer(buffer, size, cause, length, write) gives minus `cause`
// when it is not LETRADO_CAUSE_NONE; else minus
// LETRADO_CAUSE_BUFFER_TOO_SMALL when the text's `length` bytes and its NUL
// do not fit `size` (a null buffer has no room); else it has write(buffer)
// put the text's bytes there (a writer may find them there already), sets
// the NUL after them and gives `length`.
// buffer[0] is NUL on every failure where size > 0, so no part of a text
// is ever left there. CopyIntoBuffer does the same for a text already
// written elsewhere.
// Example: CopyIntoBuffer(b, 5, LETRADO_CAUSE_NONE, "cero", 4) -> 4;
//          CopyIntoBuffer(b, 4, LETRADO_CAUSE_NONE, "cero", 4)
//            -> -LETRADO_CAUSE_BUFFER_TOO_SMALL, b[0] == '\0'.
#ifndef LETRADO_MONEY_INTO_BUFFER_H
#define LETRADO_MONEY_INTO_BUFFER_H

#include <cstddef>
#include <cstring>

#include "letrado_money.h"

template <typename Write>
int WriteIntoBuffer(char* buffer, int size, int cause, std::size_t length, Write write) {
  const bool writable = buffer != nullptr && size > 0;
  if (cause == LETRADO_CAUSE_NONE && writable && length < static_cast<std::size_t>(size)) {
    write(buffer);
    buffer[length] = '\0';
    return static_cast<int>(length);
  }
  if (writable) buffer[0] = '\0';
  return cause != LETRADO_CAUSE_NONE ? -cause : -LETRADO_CAUSE_BUFFER_TOO_SMALL;
}

inline int CopyIntoBuffer(char* buffer, int size, int cause, const char* text, std::size_t length) {
  return WriteIntoBuffer(buffer, size, cause, length,
                         [&](char* out) { std::memcpy(out, text, length); });
}

#endif
