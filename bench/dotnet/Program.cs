// The .NET benchmark: on the same cheque amounts (0.01 .. 10^9, log-uniform,
// two places), in the same order and in one process, times
//   - the bare P/Invoke of TranslateNumberToWords, SpellMoney and
//     SpellMoneyDouble, each with GlobalFree of its block and no decoding:
//     the floor of any wrapper of the library's Windows-style exports;
//   - the bare P/Invoke of the buffer calls the wrapper makes, into a
//     buffer on the stack, with no string made: what the library costs;
//   - Speller.Spell and Speller.SpellMoney, strings and all;
//   - Humanizer's ToWords in Spanish of the integral part, with the same
//     suffix appended (" NN / 100", " pesos NN/100 M.N.").
// Each case runs CALLS calls a round, ROUNDS rounds in a random order of the
// cases each; it prints a line a case: its name, then the median and the
// fastest round, in ns a call.
//
//   dotnet run -c Release --project bench/dotnet -- [ROUNDS [CALLS]]
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.Linq;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;
using System.Text;
using Humanizer;
using Letrado;

int rounds = args.Length > 0 ? int.Parse(args[0], CultureInfo.InvariantCulture) : 11;
int calls = args.Length > 1 ? int.Parse(args[1], CultureInfo.InvariantCulture) : 200_000;

var random = new Random(7);
const int Count = 4096;
var amounts = new double[Count];
var texts = new string[Count];
var bytes = new byte[Count][];
var integral = new long[Count];
var cents = new string[Count];
for (int i = 0; i < Count; i++)
{
    double x = Math.Round(Math.Exp(Math.Log(0.01) + random.NextDouble() * (Math.Log(1e9) - Math.Log(0.01))), 2);
    amounts[i] = x;
    texts[i] = x.ToString("F2", CultureInfo.InvariantCulture);
    bytes[i] = Encoding.ASCII.GetBytes(texts[i] + "\0");
    integral[i] = (long)Math.Floor(x);
    cents[i] = texts[i].Substring(texts[i].Length - 2);
}
byte[] mxn = Encoding.ASCII.GetBytes("MXN\0");
var spanish = new CultureInfo("es");
const uint Utf8 = 4;

// The bare calls give the texts the wrapper gives.
Bare.Check(Speller.Spell(amounts[0], 2), Bare.Text(Bare.TranslateNumberToWords(amounts[0], 2), Encoding.Latin1));
Bare.Check(Speller.SpellMoney(texts[0], "MXN"), Bare.Text(Bare.SpellMoney(bytes[0], mxn, Utf8), Encoding.UTF8));

var cases = new (string Name, Func<int, int> Call)[]
{
    ("bare TranslateNumberToWords + GlobalFree", i => Bare.Free(Bare.TranslateNumberToWords(amounts[i], 2))),
    ("bare LetradoSpellInto, no string", i => Bare.SpellInto(amounts[i], 2)),
    ("Speller.Spell", i => Speller.Spell(amounts[i], 2).Length),
    ("Humanizer ToWords + \" NN / 100\"", i => (integral[i].ToWords(spanish) + " " + cents[i] + " / 100").Length),
    ("bare SpellMoney + GlobalFree", i => Bare.Free(Bare.SpellMoney(bytes[i], mxn, Utf8))),
    ("bare LetradoSpellMoneyInto, no string", i => Bare.MoneyInto(bytes[i], mxn, Utf8)),
    ("Speller.SpellMoney(string, \"MXN\")", i => Speller.SpellMoney(texts[i], "MXN").Length),
    ("bare SpellMoneyDouble + GlobalFree", i => Bare.Free(Bare.SpellMoneyDouble(amounts[i], mxn, Utf8))),
    ("Speller.SpellMoney(double, \"MXN\")", i => Speller.SpellMoney(amounts[i], "MXN").Length),
    ("Speller.SpellMoney(string, \"MXN\", Upper, MoneyForm.Mx)", i => Speller.SpellMoney(texts[i], "MXN", MoneyOptions.Upper, MoneyForm.Mx).Length),
    ("Humanizer ToWords + \" pesos NN/100 M.N.\"", i => (integral[i].ToWords(spanish) + " pesos " + cents[i] + "/100 M.N.").Length),
};

long sink = 0;
long Run(Func<int, int> call, int n)
{
    long total = 0;
    for (int k = 0; k < n; k++)
        total += call(k & (Count - 1));
    return total;
}

// Warm up: tiered compilation settles on its optimised code.
foreach (var c in cases)
    sink += Run(c.Call, calls);

var times = cases.Select(_ => new List<double>()).ToArray();
var clock = new Stopwatch();
for (int r = 0; r < rounds; r++)
{
    foreach (int k in Enumerable.Range(0, cases.Length).OrderBy(_ => random.Next()))
    {
        clock.Restart();
        sink += Run(cases[k].Call, calls);
        clock.Stop();
        times[k].Add(clock.Elapsed.TotalMilliseconds * 1e6 / calls);
    }
}

for (int k = 0; k < cases.Length; k++)
{
    var sorted = times[k].OrderBy(t => t).ToList();
    Console.WriteLine(string.Format(CultureInfo.InvariantCulture, "{0}\t{1:F1}\t{2:F1}", cases[k].Name,
        sorted[sorted.Count / 2], sorted[0]));
}
if (sink == 42)
    Console.WriteLine();

static unsafe class Bare
{
    [DllImport("letrado", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern IntPtr TranslateNumberToWords(double amount, int places);

    [DllImport("letrado_money", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern IntPtr SpellMoney(byte[] amount, byte[] currency, uint options);

    [DllImport("letrado_money", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern IntPtr SpellMoneyDouble(double amount, byte[] currency, uint options);

    [DllImport("letrado_money", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    static extern int LetradoSpellInto(byte* buffer, int size, double amount, int places);

    [DllImport("letrado_money", CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    static extern int LetradoSpellMoneyInto(byte* buffer, int size, byte* amount, byte* currency, uint options,
        byte* form);

    [SkipLocalsInit]
    public static int SpellInto(double amount, int places)
    {
        byte* buffer = stackalloc byte[1024];
        return LetradoSpellInto(buffer, 1024, amount, places);
    }

    [SkipLocalsInit]
    public static int MoneyInto(byte[] amount, byte[] currency, uint options)
    {
        byte* buffer = stackalloc byte[1024];
        fixed (byte* a = amount, c = currency)
            return LetradoSpellMoneyInto(buffer, 1024, a, c, options, null);
    }

    // The libraries' stand-in for the Win32 memory calls (Linux).
    [DllImport("letrado", ExactSpelling = true)]
    static extern IntPtr GlobalFree(IntPtr block);

    [DllImport("letrado", ExactSpelling = true)]
    static extern IntPtr GlobalLock(IntPtr block);

    [DllImport("letrado", ExactSpelling = true)]
    static extern int GlobalUnlock(IntPtr block);

    // What a bare caller needs of the block: freed; its address stands for
    // the text it would copy.
    public static int Free(IntPtr block)
    {
        GlobalFree(block);
        return (int)(block.ToInt64() & 1);
    }

    public static string Text(IntPtr block, Encoding encoding)
    {
        byte* text = (byte*)GlobalLock(block);
        int length = 0;
        while (text[length] != 0)
            length++;
        string result = encoding.GetString(text, length);
        GlobalUnlock(block);
        GlobalFree(block);
        return result;
    }

    public static void Check(string wrapper, string bare)
    {
        if (wrapper != bare)
            throw new InvalidOperationException("the wrapper gives \"" + wrapper + "\", the bare call \"" + bare + "\"");
    }
}
