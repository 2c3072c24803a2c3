using System;
using System.Collections.Generic;

namespace Letrado
{
    /// <summary>
    /// The named forms: how each country lays out an amount line, as the templates
    /// that <see cref="Speller.SpellMoney(string, string, MoneyOptions, string)"/>
    /// takes. A template of your own may use the fields <c>{words}</c> (required),
    /// <c>{noun}</c>, <c>{cents}</c> and <c>{cents words}</c>, and <c>[</c>...<c>]</c>
    /// around a part left out when the cents are zero.
    /// </summary>
    /// <example><c>Speller.SpellMoney("118.50", "PEN", MoneyOptions.Upper, MoneyForm.Sunat)</c>
    /// is "CIENTO DIECIOCHO CON 50/100 SOLES".</example>
    public static class MoneyForm
    {
        /// <summary>"fraction": the cents over 100 after the noun, with no suffix.</summary>
        public const string Fraction = "{words} {noun} {cents}/100";

        /// <summary>"mx": the cents over 100, then "M.N.", as Mexican invoices in pesos print it.</summary>
        public const string Mx = "{words} {noun} {cents}/100 M.N.";

        /// <summary>"me": the same with "M.E.", for Mexican invoices in a foreign currency.</summary>
        public const string Me = "{words} {noun} {cents}/100 M.E.";

        /// <summary>"con": "con" before the cents, as in Venezuela, Costa Rica and Guatemala.</summary>
        public const string Con = "{words} {noun} con {cents}/100";

        /// <summary>"sunat": Peru's invoice legend, the words alone, then the cents, then the noun.</summary>
        public const string Sunat = "{words} con {cents}/100 {noun}";

        /// <summary>"m-cte": Colombian, the cents only when there are some, then "M/CTE".</summary>
        public const string MCte = "{words} {noun}[ con {cents}/100] M/CTE";

        /// <summary>"cents-words": the cents in words, only when there are some.</summary>
        public const string CentsWords = "{words} {noun}[ con {cents words}]";

        /// <summary>"bo": Bolivia's invoices, "Son: Trescientos nueve 51/100 Bolivianos".</summary>
        public const string Bo = "Son: {Words} {cents}/100 {Noun}";

        /// <summary>The names of the named forms, in the library's order ("fraction",
        /// "mx", "me", "con", "sunat", "m-cte", "cents-words", "bo"), as the library lists them.</summary>
        public static IReadOnlyList<string> Names => ByName.Names;

        /// <summary>The template of the named form <paramref name="name"/>, matched as the
        /// library matches a form's name, without regard to case ("sunat", "SUNAT",
        /// "M-Cte"). <see cref="Speller.SpellMoney(string, string, MoneyOptions, string)"/>
        /// takes the name itself as its form too.</summary>
        /// <example><c>MoneyForm.Named("m-cte")</c> is <see cref="MCte"/>.</example>
        /// <exception cref="ArgumentNullException">A null name.</exception>
        /// <exception cref="LetradoException">A name that is none of <see cref="Names"/>
        /// (<see cref="LetradoCause.UnknownFormName"/>, whose text lists them).</exception>
        public static unsafe string Named(string name)
        {
            if (name == null)
                throw new ArgumentNullException(nameof(name));
            int room = WireText.Room(name);
            byte[] bytes = new byte[room];
            fixed (byte* start = bytes)
            {
                byte* next = start;
                byte* form = Native.LetradoMoneyNamedForm(WireText.Put(name, ref next, room));
                return form != null ? WireText.FromStatic(form)
                    : throw LetradoException.ForFormName(LetradoCause.UnknownFormName, name);
            }
        }

        // The library's names (LetradoMoneyFormNames), asked once, at the
        // first use.
        static unsafe class ByName
        {
            public static readonly IReadOnlyList<string> Names =
                Array.AsReadOnly(WireText.FromStatic(Native.LetradoMoneyFormNames()).Split(' '));
        }
    }
}
