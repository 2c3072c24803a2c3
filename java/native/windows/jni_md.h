/*
 * jni_md.h - the machine-dependent part of jni.h for 32-bit and 64-bit
 * Windows, as the Java Native Interface defines it there, for building the
 * JAR's Windows natives with mingw-w64 (a JDK for Linux brings only the
 * Linux one, which would compile a Windows DLL silently with the wrong
 * calling convention).
 *
 * On Windows every JNI function and native method is __stdcall (JNICALL),
 * the natives are exported from the DLL (JNIEXPORT), jint is 32 bits
 * (long on Windows, which is 32 bits on both), jlong 64 and jbyte a signed
 * char. A 32-bit DLL must export its natives undecorated
 * (Java_letrado_Native_spell, not _Java_letrado_Native_spell@16): it is
 * linked with -Wl,--kill-at.
 */
#ifndef LETRADO_WINDOWS_JNI_MD_H
#define LETRADO_WINDOWS_JNI_MD_H

#define JNIEXPORT __declspec(dllexport)
#define JNIIMPORT __declspec(dllimport)
#define JNICALL __stdcall

typedef long jint;
typedef long long jlong;
typedef signed char jbyte;

#endif /* LETRADO_WINDOWS_JNI_MD_H */
