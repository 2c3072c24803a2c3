using System;

namespace Letrado
{
    /// <summary>
    /// The options of <see cref="Speller.SpellMoney(string, string, MoneyOptions, string)"/>,
    /// the library's LETRADO_MONEY_* bits; or them together. Any other bit throws
    /// <see cref="ArgumentOutOfRangeException"/>.
    /// </summary>
    [Flags]
    public enum MoneyOptions
    {
        /// <summary>Lower case, the cents as digits over 100 (" 78/100").</summary>
        None = 0,

        /// <summary>The whole text in upper case, accents kept ("UN MILLÓN DE PESOS 00/100 M.N.").</summary>
        Upper = 1,

        /// <summary>The cents as " con &lt;words&gt; &lt;cents noun&gt;" instead of " NN/100"; not with a form.</summary>
        CentsInWords = 2,

        /// <summary>"un mil" for a thousand, as many Mexican documents print it ("un mil quinientos pesos").</summary>
        UnMil = 8,

        /// <summary>The accents and the "ñ" left out ("VEINTIUN MIL").</summary>
        Ascii = 16,
    }
}
