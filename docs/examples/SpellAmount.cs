// SpellAmount.cs - calling letrado from C# (.NET Framework 4.x, .NET 6 and
// later).
//
// Spells the amounts given on the command line (or a cheque amount when
// there are none) with two decimal places.
//
//   SpellAmount 1234.56   ->   mil doscientos treinta y cuatro 56 / 100
//
// Build it for x86 or x64 (not AnyCPU) and put the letrado.dll of the same
// bitness beside the program.
using System;
using System.Globalization;
using System.Runtime.InteropServices;
using System.Text;

static class Letrado
{
    [DllImport("letrado.dll", CallingConvention = CallingConvention.StdCall,
        ExactSpelling = true)]
    private static extern IntPtr TranslateNumberToWords(double amount, int places);

    [DllImport("kernel32.dll", SetLastError = true)]
    private static extern IntPtr GlobalLock(IntPtr block);

    [DllImport("kernel32.dll", SetLastError = true)]
    [return: MarshalAs(UnmanagedType.Bool)]
    private static extern bool GlobalUnlock(IntPtr block);

    [DllImport("kernel32.dll", SetLastError = true)]
    private static extern IntPtr GlobalFree(IntPtr block);

    private static readonly Encoding Cp1252 = MakeCp1252();

    private static Encoding MakeCp1252()
    {
#if NETCOREAPP
        // .NET Core and .NET 5+ know only Unicode code pages until the
        // code-page provider is registered.
        Encoding.RegisterProvider(CodePagesEncodingProvider.Instance);
#endif
        return Encoding.GetEncoding(1252);
    }

    // The words for amount. The block the library returns belongs to the
    // caller, and is freed here with GlobalFree on every path.
    public static string Spell(double amount, int places)
    {
        IntPtr block = TranslateNumberToWords(amount, places);
        if (block == IntPtr.Zero)
            throw new OutOfMemoryException("letrado could not allocate the result block");
        try
        {
            IntPtr text = GlobalLock(block);
            if (text == IntPtr.Zero)
                return string.Empty;
            try
            {
                int length = 0;
                while (Marshal.ReadByte(text, length) != 0)
                    length++;
                var bytes = new byte[length];
                Marshal.Copy(text, bytes, 0, length);
                return Cp1252.GetString(bytes);
            }
            finally
            {
                // Returns false once the lock count is zero: that is the
                // normal outcome, not an error.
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
    static void Main(string[] args)
    {
        Console.OutputEncoding = Encoding.UTF8;
        if (args.Length == 0)
            args = new[] { "123456.78" };
        foreach (string arg in args)
        {
            double amount = double.Parse(arg, CultureInfo.InvariantCulture);
            Console.WriteLine(Letrado.Spell(amount, 2));
        }
    }
}
