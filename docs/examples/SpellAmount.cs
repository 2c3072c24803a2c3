// SpellAmount.cs - calling letrado from C# (.NET Framework 4.x, .NET 6 and
// later, Mono).
//
// Spells the amounts given on the command line (or a cheque amount when
// there are none) with two decimal places and prints each text in UTF-8,
// one a line. An argument that is not a number, and an amount the library
// gives no text for (a null result: NaN, an infinity, 10^39 or more, or no
// memory), are reported on standard error, and the exit status is then 1;
// 2 when the library cannot be loaded.
//
//   SpellAmount 1234.56   ->   mil doscientos treinta y cuatro 56 / 100
//
// With --currency CODE first, it spells the amounts as they are typed, in
// that currency (an upper-case ISO 4217 code: MXN, USD, EUR, ...), through
// SpellMoney of letrado_money, which rounds the decimal text exactly and is
// loaded only then; --upper and --cents words after the code ask for upper
// case and for the cents in words. An amount or code it gives no text for
// (a null result: a malformed amount, an unknown code) is reported in the
// same way.
//
//   SpellAmount --currency MXN 0.285   ->   cero pesos 29/100 M.N.
//   SpellAmount --currency EUR --cents words 21.01
//                                      ->   veintiún euros con un céntimo
//
// Build it from the root of the Windows ZIP with the project beside this
// file (dotnet build docs\examples\SpellAmount.csproj), or with Mono's or
// the .NET Framework's compiler:
//
//   mcs -out:SpellAmount.exe docs\examples\SpellAmount.cs
//   csc -out:SpellAmount.exe docs\examples\SpellAmount.cs
//
// On Windows the program loads x64\letrado.dll or x86\letrado.dll from its
// own folder, after the bitness it runs with (so AnyCPU and "Prefer 32-bit"
// both work), or else letrado.dll from the usual places, and
// letrado_money.dll in the same way. Elsewhere it loads libletrado.so and
// libletrado_money.so as the dynamic loader finds them (LD_LIBRARY_PATH, or
// installed ones), with the core library's stand-in for the memory calls.
using System;
using System.Globalization;
using System.IO;
using System.Runtime.InteropServices;
using System.Text;

static class Letrado
{
    static readonly bool OnWindows = Environment.OSVersion.Platform == PlatformID.Win32NT;

    // "letrado" is letrado.dll on Windows and libletrado.so elsewhere.
    [DllImport("letrado", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    static extern IntPtr TranslateNumberToWords(double amount, int places);

    // The memory calls: KERNEL32's on Windows, the library's stand-in
    // (same names and meanings) elsewhere.
    static class Kernel32
    {
        [DllImport("kernel32.dll", SetLastError = true)]
        public static extern IntPtr GlobalLock(IntPtr block);

        [DllImport("kernel32.dll", SetLastError = true)]
        [return: MarshalAs(UnmanagedType.Bool)]
        public static extern bool GlobalUnlock(IntPtr block);

        [DllImport("kernel32.dll", SetLastError = true)]
        public static extern IntPtr GlobalFree(IntPtr block);

        [DllImport("kernel32.dll", CharSet = CharSet.Unicode, SetLastError = true)]
        public static extern IntPtr LoadLibraryW(string path);
    }

    static class StandIn
    {
        [DllImport("letrado")]
        public static extern IntPtr GlobalLock(IntPtr block);

        [DllImport("letrado")]
        public static extern int GlobalUnlock(IntPtr block);

        [DllImport("letrado")]
        public static extern IntPtr GlobalFree(IntPtr block);
    }

    internal static IntPtr GlobalLock(IntPtr block)
    {
        return OnWindows ? Kernel32.GlobalLock(block) : StandIn.GlobalLock(block);
    }

    internal static void GlobalUnlock(IntPtr block)
    {
        // False once the lock count is back to zero: the normal outcome.
        if (OnWindows) Kernel32.GlobalUnlock(block); else StandIn.GlobalUnlock(block);
    }

    internal static void GlobalFree(IntPtr block)
    {
        if (OnWindows) Kernel32.GlobalFree(block); else StandIn.GlobalFree(block);
    }

    // Loads x64\letrado.dll or x86\letrado.dll from the program's folder
    // before the first call, so that [DllImport("letrado")] finds the one
    // already loaded. Without such a folder the usual search applies.
    static Letrado()
    {
        LoadOfBitness("letrado.dll");
    }

    internal static void LoadOfBitness(string dll)
    {
        if (!OnWindows)
            return;
        string path = Path.Combine(AppDomain.CurrentDomain.BaseDirectory,
            Environment.Is64BitProcess ? "x64" : "x86", dll);
        if (File.Exists(path))
            Kernel32.LoadLibraryW(path);
    }

    // The words for amount, or null when the library gives a null result
    // (then nothing was allocated). The block the library returns belongs
    // to the caller and is freed here with GlobalFree on every path.
    public static string Spell(double amount, int places)
    {
        return ReadBlock(TranslateNumberToWords(amount, places), false);
    }

    // The text of a result block of either library, or null for a null
    // result; the block is freed here with GlobalFree on every path.
    internal static string ReadBlock(IntPtr block, bool utf8)
    {
        if (block == IntPtr.Zero)
            return null;
        try
        {
            IntPtr text = GlobalLock(block);
            if (text == IntPtr.Zero)
                return null;
            try
            {
                int length = 0;
                while (Marshal.ReadByte(text, length) != 0)
                    length++;
                var bytes = new byte[length];
                Marshal.Copy(text, bytes, 0, length);
                // Latin-1 for the core: every byte it writes (ASCII,
                // é 0xE9, ó 0xF3) is the code point of the same number,
                // whatever the machine's code page, with no encoding
                // provider needed. The money forms are asked for UTF-8.
                if (utf8)
                    return new UTF8Encoding(false, true).GetString(bytes);
                var words = new StringBuilder(length);
                foreach (byte b in bytes)
                    words.Append((char)b);
                return words.ToString();
            }
            finally
            {
                GlobalUnlock(block);
            }
        }
        finally
        {
            GlobalFree(block);
        }
    }
}

// The money forms of letrado_money, whose blocks are freed with the same
// GlobalFree as the core's. The library is loaded at the first call only.
static class Money
{
    public const uint Upper = 1, CentsWords = 2, Utf8 = 4;

    // The amount and the code as NUL-terminated ASCII bytes: a string
    // parameter would go through the machine's code page on Windows, whose
    // best-fit mapping turns digits of other scripts into ASCII ones.
    [DllImport("letrado_money", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    static extern IntPtr SpellMoney(byte[] amount, byte[] currency, uint options);

    static Money()
    {
        Letrado.LoadOfBitness("letrado_money.dll");
    }

    // The money form of the amount text in currency, or null when the
    // library gives a null result (a malformed amount, an unknown code...)
    // or a text is not ASCII, which no amount or code is.
    public static string Spell(string amount, string currency, uint options)
    {
        byte[] amountBytes = Ascii(amount), currencyBytes = Ascii(currency);
        if (amountBytes == null || currencyBytes == null)
            return null;
        return Letrado.ReadBlock(SpellMoney(amountBytes, currencyBytes, options | Utf8), true);
    }

    static byte[] Ascii(string text)
    {
        var bytes = new byte[text.Length + 1];
        for (int i = 0; i < text.Length; i++)
        {
            if (text[i] == 0 || text[i] > 0x7F)
                return null;
            bytes[i] = (byte)text[i];
        }
        return bytes;
    }
}

static class Program
{
    static int Main(string[] args)
    {
        // UTF-8 without a byte-order mark, on the raw standard output:
        // Console.OutputEncoding would write a BOM under Mono and throws on
        // .NET when there is no console (a pipe, a service).
        var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
        try
        {
            if (args.Length > 0 && args[0] == "--currency")
                return PrintMoney(args, stdout);
            return PrintAmounts(args.Length == 0 ? new[] { "123456.78" } : args, stdout);
        }
        finally
        {
            stdout.Flush();
        }
    }

    static int PrintAmounts(string[] args, TextWriter stdout)
    {
        int status = 0;
        foreach (string arg in args)
        {
            double amount;
            if (!double.TryParse(arg, NumberStyles.Float, CultureInfo.InvariantCulture, out amount))
            {
                Console.Error.WriteLine("not an amount: " + arg);
                status = 1;
                continue;
            }
            string words;
            try
            {
                words = Letrado.Spell(amount, 2);
            }
            catch (DllNotFoundException e)
            {
                // No letrado.dll (or libletrado.so) where it is looked for.
                return CannotLoad("letrado", e);
            }
            catch (BadImageFormatException e)
            {
                // A letrado.dll of the other bitness came first.
                return CannotLoad("letrado", e);
            }
            if (words == null)
            {
                Console.Error.WriteLine("letrado gave no text for " + arg);
                status = 1;
                continue;
            }
            stdout.WriteLine(words);
        }
        return status;
    }

    // args is --currency CODE [--upper] [--cents words] AMOUNT...; each
    // amount goes to SpellMoney as the text it is.
    static int PrintMoney(string[] args, TextWriter stdout)
    {
        int first = 2;
        uint options = 0;
        for (; first < args.Length; first++)
        {
            if (args[first] == "--upper")
            {
                options |= Money.Upper;
            }
            else if (args[first] == "--cents" && first + 1 < args.Length && args[first + 1] == "words")
            {
                options |= Money.CentsWords;
                first++;
            }
            else
            {
                break;
            }
        }
        if (first >= args.Length)
        {
            Console.Error.WriteLine("usage: SpellAmount --currency CODE [--upper] [--cents words] AMOUNT...");
            return 1;
        }
        string currency = args[1];
        int status = 0;
        for (int i = first; i < args.Length; i++)
        {
            string words;
            try
            {
                words = Money.Spell(args[i], currency, options);
            }
            catch (DllNotFoundException e)
            {
                return CannotLoad("letrado_money", e);
            }
            catch (BadImageFormatException e)
            {
                return CannotLoad("letrado_money", e);
            }
            if (words == null)
            {
                Console.Error.WriteLine("letrado gave no text for " + args[i] + " in " + currency);
                status = 1;
                continue;
            }
            stdout.WriteLine(words);
        }
        return status;
    }

    static int CannotLoad(string library, Exception e)
    {
        Console.Error.WriteLine(library + " could not be loaded: " + e.Message);
        return 2;
    }
}
