using System;
using System.IO;
using System.Runtime.InteropServices;
using System.Text;

namespace Letrado
{
    // The native exports, and the memory calls that read and free the blocks
    // they return: KERNEL32's on Windows, the libraries' own stand-in (the
    // same names and meanings) elsewhere.
    static class Native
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
            TakeText(TranslateNumberToWords(0, 0));
        }

        // A .NET Framework program built AnyCPU gets both DLLs from the
        // package's build/Letrado.targets, in x86\ and x64\ beside it: load the
        // pair of the bitness it runs with, so that DllImport finds them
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
                    Kernel32.LoadLibraryW(path);
            }
        }

        [DllImport(Core, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern IntPtr TranslateNumberToWords(double amount, int places);

        [DllImport(Money, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern IntPtr SpellMoney(byte[] amount, byte[] currency, uint options);

        [DllImport(Money, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
        public static extern IntPtr SpellMoneyDouble(double amount, byte[] currency, uint options);

        static class Kernel32
        {
            [DllImport("kernel32.dll", SetLastError = true)]
            public static extern IntPtr GlobalLock(IntPtr block);

            [DllImport("kernel32.dll", SetLastError = true)]
            public static extern int GlobalUnlock(IntPtr block);

            [DllImport("kernel32.dll", SetLastError = true)]
            public static extern IntPtr GlobalFree(IntPtr block);

            [DllImport("kernel32.dll", CharSet = CharSet.Unicode, SetLastError = true)]
            public static extern IntPtr LoadLibraryW(string path);
        }

        static class StandIn
        {
            [DllImport(Core, ExactSpelling = true)]
            public static extern IntPtr GlobalLock(IntPtr block);

            [DllImport(Core, ExactSpelling = true)]
            public static extern int GlobalUnlock(IntPtr block);

            [DllImport(Core, ExactSpelling = true)]
            public static extern IntPtr GlobalFree(IntPtr block);
        }

        // The text of a block of either library, freed on every path; null
        // for a NULL block (nothing to free) or one that does not lock. Off
        // Windows the money library's blocks are libletrado.so's too.
        public static string TakeText(IntPtr block)
        {
            if (OnWindows)
                return TakeText(block, Kernel32.GlobalLock, Kernel32.GlobalUnlock, Kernel32.GlobalFree);
            return TakeText(block, StandIn.GlobalLock, StandIn.GlobalUnlock, StandIn.GlobalFree);
        }

        static string TakeText(IntPtr block, Func<IntPtr, IntPtr> globalLock, Func<IntPtr, int> globalUnlock,
            Func<IntPtr, IntPtr> globalFree)
        {
            if (block == IntPtr.Zero)
                return null;
            try
            {
                IntPtr text = globalLock(block);
                if (text == IntPtr.Zero)
                    return null;
                try
                {
                    return Windows1252.Decode(text);
                }
                finally
                {
                    // 0 once the lock count is back to zero: the normal outcome.
                    globalUnlock(block);
                }
            }
            finally
            {
                globalFree(block);
            }
        }

        // A NUL-terminated copy of ASCII text (the callers checked it).
        public static byte[] CString(string ascii)
        {
            var bytes = new byte[ascii.Length + 1];
            Encoding.ASCII.GetBytes(ascii, 0, ascii.Length, bytes, 0);
            return bytes;
        }
    }
}
