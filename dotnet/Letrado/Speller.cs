using System;
using System.Globalization;

namespace Letrado
{
    /// <summary>The options of <see cref="Speller.SpellMoney(string, string, MoneyOptions)"/>; or them together.</summary>
    [Flags]
    public enum MoneyOptions
    {
        /// <summary>Lower case, the cents as digits over 100 (" 78/100").</summary>
        None = 0,

        /// <summary>The whole text in upper case, accents kept ("UN MILLÓN DE PESOS 00/100 M.N.").</summary>
        Upper = 1,

        /// <summary>The cents as " con &lt;words&gt; &lt;cents noun&gt;" instead of " NN/100".</summary>
        CentsInWords = 2,
    }

    /// <summary>
    /// Spells an amount of money in Spanish words, through the native letrado
    /// library this package carries (letrado.dll and letrado_money.dll on
    /// Windows, libletrado.so and libletrado_money.so on Linux).
    /// </summary>
    /// <remarks>
    /// Every method returns the whole text, or throws <see cref="LetradoException"/>
    /// naming the cause when the library has none. The result blocks are freed
    /// here, and the library's Windows-1252 text is decoded into a string. The
    /// methods keep no state and may be called from any number of threads.
    /// </remarks>
    public static class Speller
    {
        /// <summary>Places above this act as this many, below 0 as 0.</summary>
        public const int MaxPlaces = 20;

        /// <summary>
        /// The words for <paramref name="amount"/> rounded half up, as a double, to
        /// <paramref name="places"/> decimal places (clamped to 0..20): the integral
        /// part in words, with "menos " in front of a negative amount, and the
        /// fraction as digits over a power of ten.
        /// </summary>
        /// <example><c>Speller.Spell(123456.78, 2)</c> is
        /// "ciento veintitrés mil cuatrocientos cincuenta y seis 78 / 100";
        /// <c>Speller.Spell(0.285, 2)</c> is "cero 28 / 100", since the double is just
        /// below 0.285 (<see cref="SpellMoney(decimal, string, MoneyOptions)"/> is exact).</example>
        /// <exception cref="LetradoException">NaN, an infinity, an integral part of
        /// 10^39 or more, or no memory.</exception>
        public static string Spell(double amount, int places)
        {
            string text = Native.TakeText(Native.TranslateNumberToWords(amount, places));
            if (text == null)
                throw new LetradoException(DoubleCause(amount), nameof(amount));
            return text;
        }

        /// <summary>
        /// An amount of money in words with its currency, as cheques print it, from
        /// the exact decimal text <paramref name="amount"/>
        /// (<c>-?[0-9]+(\.[0-9]+)?</c>: no blanks, '+', exponent, separators or
        /// decimal comma; at most 100 characters), rounded half up in decimal to the
        /// currency's places.
        /// </summary>
        /// <param name="amount">The amount as decimal text, such as "123456.78".</param>
        /// <param name="currency">An upper-case ISO 4217 code ("MXN", "USD", "EUR"...),
        /// or "" for the bare number, which must then be whole.</param>
        /// <param name="options">Upper case, cents in words.</param>
        /// <example><c>Speller.SpellMoney("123456.78", "MXN")</c> is
        /// "ciento veintitrés mil cuatrocientos cincuenta y seis pesos 78/100 M.N.".</example>
        /// <exception cref="ArgumentNullException">A null amount or currency.</exception>
        /// <exception cref="LetradoException">Malformed or over-long amount text, an
        /// unknown currency, a fractional amount with the bare number, a rounded
        /// integral part of 10^39 or more, or no memory.</exception>
        public static string SpellMoney(string amount, string currency, MoneyOptions options = MoneyOptions.None)
        {
            if (amount == null)
                throw new ArgumentNullException(nameof(amount));
            byte[] currencyBytes = CurrencyBytes(currency);
            // Checked here too, so that no text with a NUL inside reaches the
            // library cut short.
            if (!AmountText.IsWellFormed(amount))
                throw new LetradoException(Causes.MalformedAmount, nameof(amount));
            string text = Native.TakeText(Native.SpellMoney(Native.CString(amount), currencyBytes, (uint)options));
            if (text == null)
                throw new LetradoException(MoneyCause(amount, currencyBytes, HasWordsForZero), nameof(amount));
            return text;
        }

        /// <summary>The same for a decimal, taken exactly with its scale ("1.50").</summary>
        /// <example><c>Speller.SpellMoney(0.285m, "MXN")</c> is "cero pesos 29/100 M.N.".</example>
        public static string SpellMoney(decimal amount, string currency, MoneyOptions options = MoneyOptions.None)
        {
            // A decimal's invariant text is plain digits, never an exponent.
            return SpellMoney(amount.ToString(CultureInfo.InvariantCulture), currency, options);
        }

        /// <summary>
        /// The same for a double, which stands for the decimal its shortest
        /// round-trip digits denote: 0.285 is 0.285, 1e21 is 10^21.
        /// </summary>
        /// <exception cref="LetradoException">Also NaN and the infinities.</exception>
        public static string SpellMoney(double amount, string currency, MoneyOptions options = MoneyOptions.None)
        {
            byte[] currencyBytes = CurrencyBytes(currency);
            string text = Native.TakeText(Native.SpellMoneyDouble(amount, currencyBytes, (uint)options));
            if (text != null)
                return text;
            string cause;
            if (double.IsNaN(amount) || double.IsInfinity(amount))
                cause = DoubleCause(amount);
            // Read as its shortest digits, the double 1e39 is 10^39 itself.
            else if (Math.Abs(amount) >= 1e39)
                cause = Causes.TooLarge;
            else if (!HasWordsForZero(currencyBytes))
                cause = ZeroCause(currencyBytes, HasWordsForZero);
            else if (currency.Length == 0 && Math.Floor(amount) != amount)
                cause = Causes.FractionWithBareNumber;
            else
                cause = Causes.OutOfMemory;
            throw new LetradoException(cause, nameof(amount));
        }

        // The double 1e39 is the one just below 10^39, the last that
        // TranslateNumberToWords spells: every double above it is 10^39 or
        // more.
        const double LargestWorded = 1e39;

        static string DoubleCause(double amount)
        {
            if (double.IsNaN(amount))
                return Causes.NotANumber;
            if (double.IsInfinity(amount))
                return Causes.Infinity;
            if (Math.Abs(amount) > LargestWorded)
                return Causes.TooLarge;
            return Causes.OutOfMemory;
        }

        static byte[] CurrencyBytes(string currency)
        {
            if (currency == null)
                throw new ArgumentNullException(nameof(currency));
            foreach (char c in currency)
            {
                // No currency code has other letters, and a NUL would cut it short.
                if (c < 'A' || c > 'Z')
                    throw new LetradoException(Causes.UnknownCurrency, nameof(currency));
            }
            return Native.CString(currency);
        }

        // "0" has words in every currency the library knows.
        static bool HasWordsForZero(byte[] currency)
        {
            return Native.TakeText(Native.SpellMoney(Native.CString("0"), currency, 0)) != null;
        }

        // Why "0" has no words in the currency: it has some as the bare
        // number unless memory ran out.
        internal static string ZeroCause(byte[] currency, Func<byte[], bool> hasWordsForZero)
        {
            bool bare = currency.Length == 1;  // the NUL alone
            return bare || !hasWordsForZero(Native.CString("")) ? Causes.OutOfMemory : Causes.UnknownCurrency;
        }

        // Why SpellMoney gave no text for the well-formed amount text in the
        // NUL-terminated currency: what the arguments show, else no memory.
        internal static string MoneyCause(string amount, byte[] currency, Func<byte[], bool> hasWordsForZero)
        {
            if (!hasWordsForZero(currency))
                return ZeroCause(currency, hasWordsForZero);
            var parts = new AmountText(amount);
            if (currency.Length == 1 && parts.HasFraction)
                return Causes.FractionWithBareNumber;
            if (parts.RoundsToWordless)
                return Causes.TooLarge;
            if (amount.Length > AmountText.MaxLength)
                return Causes.TooLong;
            return Causes.OutOfMemory;
        }
    }

    /// <summary>The causes a <see cref="LetradoException"/> names.</summary>
    public static class Causes
    {
        /// <summary>The amount is NaN.</summary>
        public const string NotANumber = "not a number (NaN)";
        /// <summary>The amount is an infinity.</summary>
        public const string Infinity = "an infinity";
        /// <summary>The rounded integral part is 10^39 or more, beyond the last scale word.</summary>
        public const string TooLarge = "10^39 or more";
        /// <summary>The amount text is not -?[0-9]+(\.[0-9]+)?.</summary>
        public const string MalformedAmount = "malformed amount text";
        /// <summary>The amount text is longer than 100 characters.</summary>
        public const string TooLong = "amount text longer than 100 characters";
        /// <summary>The currency is not one the library knows.</summary>
        public const string UnknownCurrency = "unknown currency";
        /// <summary>The bare number ("" currency) has no words for a fraction.</summary>
        public const string FractionWithBareNumber = "a fractional amount with the bare number";
        /// <summary>The library could not allocate the text.</summary>
        public const string OutOfMemory = "out of memory";
    }

    /// <summary>The library has no text for the amount; <see cref="Cause"/> says why.</summary>
    public class LetradoException : ArgumentException
    {
        /// <summary>One of the texts of <see cref="Causes"/>.</summary>
        public string Cause { get; }

        /// <summary>A failure of the argument <paramref name="paramName"/> for <paramref name="cause"/>.</summary>
        public LetradoException(string cause, string paramName)
            : base("letrado has no text for this amount: " + cause, paramName)
        {
            Cause = cause;
        }
    }
}
