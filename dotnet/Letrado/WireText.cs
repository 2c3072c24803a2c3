using System;
using System.Runtime.CompilerServices;
using System.Text;
#if NET5_0_OR_GREATER
using System.Text.Unicode;
#endif

namespace Letrado
{
    // The texts as they cross to the library and back. Arguments go as
    // NUL-terminated UTF-8: the amounts and codes are ASCII when the library
    // has words for them, and the wrapper asks for LETRADO_MONEY_UTF8, under
    // which a form and a cheque text are UTF-8. The money texts come back in
    // UTF-8; the core's come in Windows-1252, which Latin-1 reads exactly,
    // since the library writes no byte in 0x80..0x9F.
    static unsafe class WireText
    {
        static readonly Encoding Strict = new UTF8Encoding(false, true);
#if NET5_0_OR_GREATER
        static readonly Encoding Latin1 = Encoding.Latin1;
#else
        static readonly Encoding Latin1 = Encoding.GetEncoding(28591);
#endif

#if NET5_0_OR_GREATER
        const MethodImplOptions Optimised = MethodImplOptions.AggressiveOptimization;
#else
        // The same bit, which .NET Standard 2.0 has no name for: the .NET
        // runtimes honour it, the .NET Framework ignores it.
        const MethodImplOptions Optimised = (MethodImplOptions)512;
#endif

        // The most bytes Put writes for text, its NUL included.
        public static int Room(string? text)
        {
            return text == null ? 0 : Strict.GetMaxByteCount(text.Length) + 1;
        }

        // Writes text and a NUL at next, which it moves past them, and
        // returns where the copy starts. A U+0000, where the library would
        // stop short, and a lone surrogate, which has no UTF-8, go as the
        // byte 0xFF, which no UTF-8 text holds: the library refuses the
        // argument with its own cause for it. The ASCII the amounts and
        // codes are made of is narrowed here, char by char; the first other
        // character hands the rest to the codec.
        // Fully optimised from the first call: at the first tiers a loop
        // over the text costs several times the library's call.
        [MethodImpl(Optimised)]
        public static byte* Put(string text, ref byte* next, int room)
        {
            byte* start = next;
            int ascii = 0;
            for (; ascii < text.Length; ascii++)
            {
                char c = text[ascii];
                if (c == '\0' || c >= 0x80)
                    break;
                start[ascii] = (byte)c;
            }
            int length = ascii < text.Length ? PutRest(text, ascii, start, room - 1) : ascii;
            start[length] = 0;
            next = start + length + 1;
            return start;
        }

        // The length of text in UTF-8 at start, its first ascii chars written
        // already and at most room bytes in all. Apart from Put, whose loop
        // a handler would slow down.
        static int PutRest(string text, int ascii, byte* start, int room)
        {
            fixed (char* chars = text)
            {
                if (text.IndexOf('\0', ascii) < 0)
                {
                    try
                    {
                        return ascii + Strict.GetBytes(chars + ascii, text.Length - ascii, start + ascii,
                            room - ascii);
                    }
                    catch (EncoderFallbackException)
                    {
                        // A lone surrogate: marked below.
                    }
                }
                int length = ascii;
                for (int i = ascii; i < text.Length; i++)
                {
                    char c = text[i];
                    bool pair = char.IsHighSurrogate(c) && i + 1 < text.Length && char.IsLowSurrogate(text[i + 1]);
                    if (c == '\0' || (char.IsSurrogate(c) && !pair))
                    {
                        start[length++] = 0xFF;
                        continue;
                    }
                    length += Strict.GetBytes(chars + i, pair ? 2 : 1, start + length, room - length);
                    if (pair)
                        i++;
                }
                return length;
            }
        }

        // In one pass into a buffer on the stack (a UTF-8 text has no more
        // UTF-16 units than bytes), then copied into the string: half the
        // time of Encoding.GetString, which counts the characters first.
        [MethodImpl(Optimised)]
        public static string FromUtf8(byte* text, int length)
        {
            char* chars = stackalloc char[length];
#if NET5_0_OR_GREATER
            Utf8.ToUtf16(new ReadOnlySpan<byte>(text, length), new Span<char>(chars, length), out _, out int written);
#else
            int written = Encoding.UTF8.GetChars(text, length, chars, length);
#endif
            return new string(chars, 0, written);
        }

        public static string FromLatin1(byte* text, int length)
        {
            return Latin1.GetString(text, length);
        }

        // The UTF-16 units of text before the byte offset of its copy that
        // Put wrote (where the library stopped reading it).
        public static int CharsBefore(string text, int offset)
        {
            int bytes = 0, i = 0;
            while (i < text.Length && bytes < offset)
            {
                char c = text[i];
                bool pair = char.IsHighSurrogate(c) && i + 1 < text.Length && char.IsLowSurrogate(text[i + 1]);
                bytes += c == '\0' || (char.IsSurrogate(c) && !pair) ? 1 : pair ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
                i += pair ? 2 : 1;
            }
            return i;
        }

        // One of the library's static strings, which are ASCII.
        public static string FromStatic(byte* text)
        {
            if (text == null)
                return "";
            int length = 0;
            while (text[length] != 0)
                length++;
            return Encoding.ASCII.GetString(text, length);
        }
    }
}
