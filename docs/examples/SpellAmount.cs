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
// Build it from the root of the Windows ZIP with the project beside this
// file (dotnet build docs\examples\SpellAmount.csproj), or with Mono's or
// the .NET Framework's compiler:
//
//   mcs -out:SpellAmount.exe docs\examples\SpellAmount.cs
//   csc -out:SpellAmount.exe docs\examples\SpellAmount.cs
//
// On Windows the program loads x64\letrado.dll or x86\letrado.dll from its
// own folder, after the bitness it runs with (so AnyCPU and "Prefer 32-bit"
// both work), or else letrado.dll from the usual places. Elsewhere it loads
// libletrado.so as the dynamic loader finds it (LD_LIBRARY_PATH, or an
// installed one), with the library's stand-in for the memory calls.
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

    static IntPtr GlobalLock(IntPtr block)
    {
        return OnWindows ? Kernel32.GlobalLock(block) : StandIn.GlobalLock(block);
    }

    static void GlobalUnlock(IntPtr block)
    {
        // False once the lock count is back to zero: the normal outcome.
        if (OnWindows) Kernel32.GlobalUnlock(block); else StandIn.GlobalUnlock(block);
    }

    static void GlobalFree(IntPtr block)
    {
        if (OnWindows) Kernel32.GlobalFree(block); else StandIn.GlobalFree(block);
    }

    // Loads x64\letrado.dll or x86\letrado.dll from the program's folder
    // before the first call, so that [DllImport("letrado")] finds the one
    // already loaded. Without such a folder the usual search applies.
    static Letrado()
    {
        if (!OnWindows)
            return;
        string path = Path.Combine(AppDomain.CurrentDomain.BaseDirectory,
            Environment.Is64BitProcess ? "x64" : "x86", "letrado.dll");
        if (File.Exists(path))
            Kernel32.LoadLibraryW(path);
    }

    // The words for amount, or null when the library gives a null result
    // (then nothing was allocated). The block the library returns belongs
    // to the caller and is freed here with GlobalFree on every path.
    public static string Spell(double amount, int places)
    {
        IntPtr block = TranslateNumberToWords(amount, places);
        if (block == IntPtr.Zero)
            return null;
        try
        {
            IntPtr text = GlobalLock(block);
            if (text == IntPtr.Zero)
                return null;
            try
            {
                // Latin-1: every byte the library writes (ASCII, é 0xE9,
                // ó 0xF3) is the code point of the same number, whatever the
                // machine's code page, with no encoding provider needed.
                var words = new StringBuilder();
                for (int i = 0; ; i++)
                {
                    byte b = Marshal.ReadByte(text, i);
                    if (b == 0)
                        break;
                    words.Append((char)b);
                }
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

static class Program
{
    static int Main(string[] args)
    {
        // UTF-8 without a byte-order mark, on the raw standard output:
        // Console.OutputEncoding would write a BOM under Mono and throws on
        // .NET when there is no console (a pipe, a service).
        var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
        if (args.Length == 0)
            args = new[] { "123456.78" };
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
                Console.Error.WriteLine("letrado could not be loaded: " + e.Message);
                return 2;
            }
            catch (BadImageFormatException e)
            {
                // A letrado.dll of the other bitness came first.
                Console.Error.WriteLine("letrado could not be loaded: " + e.Message);
                return 2;
            }
            if (words == null)
            {
                Console.Error.WriteLine("letrado gave no text for " + arg);
                status = 1;
                continue;
            }
            stdout.WriteLine(words);
        }
        stdout.Flush();
        return status;
    }
}
