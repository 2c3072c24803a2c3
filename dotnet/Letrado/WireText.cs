using System;
using System.Text;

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

        // The most bytes Put writes for text, its NUL included.
        public static int Room(string? text)
        {
            return text == null ? 0 : Strict.GetMaxByteCount(text.Length) + 1;
        }

        // Writes text and a NUL at next, which it moves past them, and
        // returns where the copy starts; null, writing nothing, for a text
        // the library would read other than it is: one holding U+0000, where
        // it would stop short, or a lone surrogate, which has no UTF-8.
        public static byte* Put(string text, ref byte* next, int room)
        {
            if (text.IndexOf('\0') >= 0)
                return null;
            byte* start = next;
            int length;
            try
            {
                fixed (char* chars = text)
                    length = Strict.GetBytes(chars, text.Length, start, room - 1);
            }
            catch (EncoderFallbackException)
            {
                return null;
            }
            start[length] = 0;
            next = start + length + 1;
            return start;
        }

        public static string FromUtf8(byte* text, int length)
        {
            return Encoding.UTF8.GetString(text, length);
        }

        public static string FromLatin1(byte* text, int length)
        {
            return Latin1.GetString(text, length);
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
