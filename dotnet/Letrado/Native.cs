using System;
using System.IO;
using System.Runtime.InteropServices;
#if NET7_0_OR_GREATER
using System.Runtime.CompilerServices;
#endif

namespace Letrado
{
    // The native exports: the buffer door of letrado_money (each call writes
    // its text into the caller's buffer and returns its length, or minus a
    // cause), the library's static strings, and the core's export, called
    // once to load it. Every argument is blittable, so the calls need no
    // marshalling: LibraryImport on .NET 8, DllImport on .NET Standard.
    static unsafe partial class Native
    {
        // letrado.dll and letrado_money.dll on Windows, libletrado.so and
        // libletrado_money.so elsewhere.
        const string Core = "letrado";
        const string Money = "letrado_money";

        static readonly bool OnWindows = RuntimeInformation.IsOSPlatform(OSPlatform.Windows);

        static Native()
        {
            if (OnWindows)
                PreloadFromBitnessFolder();
            else
                LoadCoreFirst();
        }

        // libletrado_money.so needs libletrado.so.1, which the loader would
        // not look for where .NET keeps the package's libraries: a first
        // call of the core loads libletrado.so, which answers to that name.
        static void LoadCoreFirst()
        {
            IntPtr block = TranslateNumberToWords(0, 0);
            if (block != IntPtr.Zero)
                StandInGlobalFree(block);
        }

        // A .NET Framework program built AnyCPU gets both DLLs from the
        // package's build/Letrado.targets, in x86\ and x64\ beside it: load the
        // pair of the bitness it runs with, so that the imports find them
        // loaded. Without those folders the usual search applies (the
        // program's folder, or runtimes\win-*\native for .NET).
        static void PreloadFromBitnessFolder()
        {
            string folder = Path.Combine(AppDomain.CurrentDomain.BaseDirectory,
                Environment.Is64BitProcess ? "x64" : "x86");
            foreach (string name in new[] { "letrado.dll", "letrado_money.dll" })
            {
                string path = Path.Combine(folder, name);
                if (File.Exists(path))
                    LoadLibraryW(path);
            }
        }

#if NET7_0_OR_GREATER
        [LibraryImport(Money), UnmanagedCallConv(CallConvs = new[] { typeof(CallConvStdcall) })]
        public static partial int LetradoSpellInto(byte* buffer, int size, double amount, int places);

        [LibraryImport(Money), UnmanagedCallConv(CallConvs = new[] { typeof(CallConvStdcall) })]
        public static partial int LetradoSpellDecimalInto(byte* buffer, int size, byte* amount, int places);

        [LibraryImport(Money), UnmanagedCallConv(CallConvs = new[] { typeof(CallConvStdcall) })]
        public static partial int LetradoSpellMoneyInto(byte* buffer, int size, byte* amount, byte* currency,
            uint options, byte* form);

        [LibraryImport(Money), UnmanagedCallConv(CallConvs = new[] { typeof(CallConvStdcall) })]
        public static partial int LetradoSpellMoneyDoubleInto(byte* buffer, int size, double amount,
            byte* currency, uint options, byte* form);

        [LibraryImport(Money), UnmanagedCallConv(CallConvs = new[] { typeof(CallConvStdcall) })]
        public static partial int LetradoSpellNumberInto(byte* buffer, int size, byte* text, uint options);

        [LibraryImport(Money), UnmanagedCallConv(CallConvs = new[] { typeof(CallConvStdcall) })]
        public static partial int LetradoSpellOrdinalInto(byte* buffer, int size, byte* text, uint options);

        [LibraryImport(Money), UnmanagedCallConv(CallConvs = new[] { typeof(CallConvStdcall) })]
        public static partial int LetradoSpellDateInto(byte* buffer, int size, byte* text, uint options);

        [LibraryImport(Money), UnmanagedCallConv(CallConvs = new[] { typeof(CallConvStdcall) })]
        public static partial int LetradoReadMoney(byte* amount, int size, byte* text, byte* currency, uint options,
            int* where);

        [LibraryImport(Money), UnmanagedCallConv(CallConvs = new[] { typeof(CallConvStdcall) })]
        public static partial int LetradoCheckMoney(byte* amount, byte* currency, byte* text, uint options);

        [LibraryImport(Money), UnmanagedCallConv(CallConvs = new[] { typeof(CallConvStdcall) })]
        public static partial int LetradoChequeLinesInto(byte* buffer, int size, byte* text, uint options,
            int firstWidth, int width, int lines, int fill);

        [LibraryImport(Money), UnmanagedCallConv(CallConvs = new[] { typeof(CallConvStdcall) })]
        public static partial byte* LetradoCauseName(int cause);

        [LibraryImport(Money), UnmanagedCallConv(CallConvs = new[] { typeof(CallConvStdcall) })]
        public static partial byte* LetradoCauseText(int cause);

        [LibraryImport(Money), UnmanagedCallConv(CallConvs = new[] { typeof(CallConvStdcall) })]
        public static partial byte* LetradoMoneyCurrencies();

        [LibraryImport(Money), UnmanagedCallConv(CallConvs = new[] { typeof(CallConvStdcall) })]
        public static partial byte* LetradoMoneyFormNames();

        [LibraryImport(Money), UnmanagedCallConv(CallConvs = new[] { typeof(CallConvStdcall) })]
        public static partial byte* LetradoMoneyNamedForm(byte* name);

        [LibraryImport(Core), UnmanagedCallConv(CallConvs = new[] { typeof(CallConvStdcall) })]
        private static partial IntPtr TranslateNumberToWords(double amount, int places);

        // Off Windows, the libraries' own stand-in for the Win32 memory calls.
        [LibraryImport(Core, EntryPoint = "GlobalFree")]
        private static partial IntPtr StandInGlobalFree(IntPtr block);

        [LibraryImport("kernel32.dll", StringMarshalling = StringMarshalling.Utf16)]
        private static partial IntPtr LoadLibraryW(string path);
#else
        [DllImport(Money, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int LetradoSpellInto(byte* buffer, int size, double amount, int places);

        [DllImport(Money, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int LetradoSpellDecimalInto(byte* buffer, int size, byte* amount, int places);

        [DllImport(Money, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int LetradoSpellMoneyInto(byte* buffer, int size, byte* amount, byte* currency,
            uint options, byte* form);

        [DllImport(Money, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int LetradoSpellMoneyDoubleInto(byte* buffer, int size, double amount,
            byte* currency, uint options, byte* form);

        [DllImport(Money, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int LetradoSpellNumberInto(byte* buffer, int size, byte* text, uint options);

        [DllImport(Money, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int LetradoSpellOrdinalInto(byte* buffer, int size, byte* text, uint options);

        [DllImport(Money, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int LetradoSpellDateInto(byte* buffer, int size, byte* text, uint options);

        [DllImport(Money, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int LetradoReadMoney(byte* amount, int size, byte* text, byte* currency, uint options,
            int* where);

        [DllImport(Money, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int LetradoCheckMoney(byte* amount, byte* currency, byte* text, uint options);

        [DllImport(Money, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern int LetradoChequeLinesInto(byte* buffer, int size, byte* text, uint options,
            int firstWidth, int width, int lines, int fill);

        [DllImport(Money, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern byte* LetradoCauseName(int cause);

        [DllImport(Money, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern byte* LetradoCauseText(int cause);

        [DllImport(Money, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern byte* LetradoMoneyCurrencies();

        [DllImport(Money, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern byte* LetradoMoneyFormNames();

        [DllImport(Money, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern byte* LetradoMoneyNamedForm(byte* name);

        [DllImport(Core, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        static extern IntPtr TranslateNumberToWords(double amount, int places);

        // Off Windows, the libraries' own stand-in for the Win32 memory calls.
        [DllImport(Core, EntryPoint = "GlobalFree", ExactSpelling = true)]
        static extern IntPtr StandInGlobalFree(IntPtr block);

        [DllImport("kernel32.dll", CharSet = CharSet.Unicode, ExactSpelling = true)]
        static extern IntPtr LoadLibraryW(string path);
#endif
    }
}
