using System;
using System.Runtime.InteropServices;
using System.Text;

namespace Letrado
{
    // Windows-1252 decoded without a code-page provider (which .NET, unlike
    // the .NET Framework, needs for Encoding.GetEncoding(1252)): Latin-1 but
    // for the 32 bytes 0x80..0x9F.
    static class Windows1252
    {
        static readonly char[] High =
        {
            '\u20AC', '\u0081', '\u201A', '\u0192', '\u201E', '\u2026', '\u2020', '\u2021',
            '\u02C6', '\u2030', '\u0160', '\u2039', '\u0152', '\u008D', '\u017D', '\u008F',
            '\u0090', '\u2018', '\u2019', '\u201C', '\u201D', '\u2022', '\u2013', '\u2014',
            '\u02DC', '\u2122', '\u0161', '\u203A', '\u0153', '\u009D', '\u017E', '\u0178',
        };

        public static char Char(byte b)
        {
            return b >= 0x80 && b <= 0x9F ? High[b - 0x80] : (char)b;
        }

        // The NUL-terminated text at address.
        public static string Decode(IntPtr address)
        {
            var text = new StringBuilder();
            for (int i = 0; ; i++)
            {
                byte b = Marshal.ReadByte(address, i);
                if (b == 0)
                    return text.ToString();
                text.Append(Char(b));
            }
        }
    }
}
