using System;

namespace Letrado
{
    /// <summary>
    /// The options of <see cref="Speller.SpellMoney(string, string, MoneyOptions, string)"/>,
    /// <see cref="Speller.SpellNumber(string, MoneyOptions)"/>,
    /// <see cref="Speller.SpellOrdinal(int, MoneyOptions)"/> and
    /// <see cref="Speller.SpellDate(string, MoneyOptions)"/>: the library's LETRADO_MONEY_*
    /// bits, one set for every call; or them together. A call refuses a bit it does not
    /// take (<see cref="LetradoCause.UndefinedOption"/>), and more than one of
    /// <see cref="Upper"/>, <see cref="Capitalize"/> and <see cref="Title"/>, or
    /// <see cref="DayFirst"/> with <see cref="Notarial"/>
    /// (<see cref="LetradoCause.ConflictingOptions"/>). Any other bit throws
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

        /// <summary>Numbers and ordinals as before a feminine noun ("veintiuna", "doscientas una mil";
        /// "vigesimoprimera").</summary>
        Feminine = 32,

        /// <summary>Numbers and ordinals as before a masculine noun ("veintiún", "treinta y un";
        /// "primer", "decimotercer").</summary>
        Apocope = 64,

        /// <summary>The first letter of the text in capitals ("Mil quinientos pesos 00/100 M.N.").</summary>
        Capitalize = 128,

        /// <summary>The first letter of every word in capitals but the joining words' ("Mil
        /// Quinientos Pesos 00/100 M.N."): what ERP templates print, not the Real Academia's usage.</summary>
        Title = 256,

        /// <summary>"punto" instead of "coma" before a number's fraction.</summary>
        DecimalPoint = 512,

        /// <summary>Day 1 of a date as "primero".</summary>
        DayFirst = 1024,

        /// <summary>A date in the deeds' style: "a los quince días del mes de marzo del año dos mil
        /// veinticinco".</summary>
        Notarial = 2048,
    }
}
