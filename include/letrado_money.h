/*
 * letrado_money.h - the words printed on cheques and invoices: an amount of
 * money in correct Spanish, with its currency, from the exact decimal.
 *
 * SpellMoney(amount, currency, options)
 *   Takes the amount as decimal text, -?[0-9]+(\.[0-9]+)?, taken exactly
 *   (leading zeros allowed; no blanks, '+', exponent, thousands separators
 *   or decimal comma; at most LETRADO_MONEY_MAX_AMOUNT_LENGTH bytes, and no
 *   byte past the 101st is read), an upper-case ISO 4217 code (the list
 *   LetradoMoneyCurrencies gives: "MXN USD EUR ARS COP CLP PEN GBP UYU BOB
 *   PYG GTQ CRC DOP CUP VES NIO HNL PAB VED"; "" is the bare number, for
 *   whole amounts only) and options. Rounds the magnitude half up, exactly
 *   in decimal, to the currency's places (0 for CLP and PYG, else 2), and
 *   spells it in the Real Academia's style: units agreeing with the noun
 *   ("veinti\xFAn pesos", "veintiuna libras", "doscientas mil libras"), the
 *   long scale in blocks of six digits ("mil un millones"), "de" after whole
 *   millions, the cents as " NN/100" (" M.N." after them for MXN), and
 *   "menos " before a negative amount that does not round to zero:
 *
 *     SpellMoney("123456.78", "MXN", 0)
 *       -> "ciento veintitr\xE9s mil cuatrocientos cincuenta y seis pesos 78/100 M.N."
 *     SpellMoney("1000000", "MXN", 0)  -> "un mill\xF3n de pesos 00/100 M.N."
 *     SpellMoney("31.21", "GBP", LETRADO_MONEY_CENTS_WORDS)
 *       -> "treinta y una libras con veinti\xFAn peniques"
 *     SpellMoney("21", "", 0)          -> "veintiuno"
 *
 * SpellMoneyDouble(amount, currency, options)
 *   The same for a double, which stands for the decimal that its shortest
 *   round-trip digits denote, with their exponent: the digits
 *   std::to_chars(first, last, amount, std::chars_format::scientific)
 *   writes, whatever notation a printer would choose (0.285 is 0.285,
 *   1e+21 is 10^21, and 1.0000000000000002e17 is 100000000000000020, not
 *   the double's exact 100000000000000016), with no limit on the length of
 *   its digits. It is worked out in integer
 *   arithmetic, whatever the caller's floating-point state.
 *
 * SpellMoneyForm(amount, currency, options, form), SpellMoneyDoubleForm
 *   The same amount, currency, rounding and options laid out by a form: a
 *   template of at most LETRADO_MONEY_MAX_FORM_LENGTH bytes, in the text's
 *   encoding (Windows-1252, or UTF-8 with LETRADO_MONEY_UTF8). A null or
 *   empty form gives exactly SpellMoney's text. Read left to right:
 *     {words}        the integral part's words, "menos " before a negative
 *                    amount that does not round to zero ("menos cero" for
 *                    -0.5); exactly once, outside brackets;
 *     {noun}         the currency's noun;
 *     {cents}        the fraction's two digits ("05");
 *     {cents words}  the fraction in words with the cents noun ("un
 *                    c\xE9ntimo", "veinti\xFAn centavos", "cero centavos");
 *     [ ... ]        a part left out when the fraction is zero (no nesting);
 *     {{ }} [[ ]]    one literal '{', '}', '[' or ']';
 *   every other byte is copied as it is. Each field is allowed once,
 *   whatever its spelling: {Words} {Noun} {Cents words} give the field's
 *   text with its first letter raised ("Un mill\xF3n", "Menos cero"; for
 *   the noun its own, "de Pesos"), {WORDS} {NOUN} {CENTS WORDS} all of it
 *   in capitals ("DE PESOS"); {cents} has no other spelling, nor has any
 *   field another ({Cents}, {WoRdS} are unknown).
 *   Attached ("{words} {noun}", one literal blank between, outside
 *   brackets) the words agree with the noun as in SpellMoney ("un peso",
 *   "veinti\xFAn pesos", "un mill\xF3n de pesos"); otherwise they stand
 *   alone in the currency's gender ("uno", "veinti\xFAn mil", "un mill\xF3n";
 *   "una", "veintiuna mil", "doscientas una mil"), with no "de" and the
 *   plural noun. After whole millions the "de" begins the noun's text:
 *   "{words} {NOUN}" -> "un mill\xF3n DE PESOS", "{WORDS} {noun}" -> "UN
 *   MILL\xD3N de pesos". The named forms below are the usual ones; a form
 *   with no '{' is one's name, matched without regard to case ("sunat",
 *   "SUNAT", "m-cte"), and stands for its template:
 *
 *     SpellMoneyForm("118.50", "PEN", LETRADO_MONEY_UPPER, LETRADO_FORM_SUNAT)
 *       -> "CIENTO DIECIOCHO CON 50/100 SOLES", and so does the form "SUNAT"
 *     SpellMoneyForm("2000000.50", "COP", 0, LETRADO_FORM_M_CTE)
 *       -> "dos millones de pesos con 50/100 M/CTE"
 *     SpellMoneyForm("5", "MXN", 0, "{{{words}}} [[{noun}]]") -> "{cinco} [pesos]"
 *     SpellMoneyForm("309.51", "BOB", 0, LETRADO_FORM_BO)
 *       -> "Son: Trescientos nueve 51/100 Bolivianos"
 *
 *   NULL (besides SpellMoney's causes) for: a form with no '{' that names
 *   no form (unknown-form-name, whose message lists the names; "sunta",
 *   "SON PESOS"), an unknown field, a field
 *   twice, no {words} or {words} in brackets, a stray or nested bracket or
 *   a stray '}', a form too long, a control byte (0x01-0x1F, 0x7F), a byte
 *   Windows-1252 leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) or invalid
 *   UTF-8, {noun} or a cents field with the bare number, a cents field
 *   with CLP or PYG, and LETRADO_MONEY_CENTS_WORDS with a form.
 *
 * Options (or them together):
 *   LETRADO_MONEY_UPPER        the whole text in upper case, accents kept,
 *                              the form's own bytes included: exactly a-z,
 *                              \xE0-\xFE but \xF7, and \x9A \x9C \x9E \xFF
 *                              (to \x8A \x8C \x8E \x9F), or the same letters
 *                              in UTF-8; every other byte as it is.
 *   LETRADO_MONEY_CENTS_WORDS  the cents as " con <words> <cents noun>"
 *                              instead of " NN/100" (SpellMoney's own form
 *                              only).
 *   LETRADO_MONEY_UTF8         the text (and the form) in UTF-8 instead of
 *                              Windows-1252.
 *   LETRADO_MONEY_UN_MIL       every "mil" of count one is "un mil", before a
 *                              feminine noun too: "un mil quinientos", "un mil
 *                              millones" (not the Real Academia's; asked
 *                              for by many Mexican documents).
 *   LETRADO_MONEY_ASCII        \xE1 \xE9 \xED \xF3 \xFA \xFC \xF1 and their capitals
 *                              lose their accent, in the words and the form:
 *                              the text is plain ASCII; any other character
 *                              above 0x7F in the form gives NULL.
 *   LETRADO_MONEY_CAPITALIZE   the first character of the whole text that is
 *                              a letter raised if small ("(Un mil...)",
 *                              "\xC9l"); the rest as it is.
 *   LETRADO_MONEY_TITLE        in each run of bytes between blanks the first
 *                              letter raised if small, but for a run that is
 *                              exactly one of the joining words "y e o u de
 *                              del con a al el la los las en por" in small
 *                              letters and not the text's first run:
 *                              "Mil Quinientos Pesos 00/100 M.N.", "Quince de
 *                              Marzo de Dos Mil Veinticinco" (what ERP
 *                              templates print, not the Real Academia's).
 *   A letter is a-z, A-Z, \xE0-\xFE but \xF7, \xC0-\xDE but \xD7, \x9A \x9C
 *   \x9E \xFF and \x8A \x8C \x8E \x9F (or the same characters in UTF-8);
 *   raising one is UPPER's mapping. CAPITALIZE and TITLE apply to the whole
 *   text, a form's own bytes included, after everything else but ASCII.
 *   Two or three of UPPER, CAPITALIZE and TITLE give NULL
 *   (LETRADO_CAUSE_CONFLICTING_OPTIONS).
 *
 * All return a movable, zero-filled, unlocked global memory block (an
 * HGLOBAL) holding the NUL-terminated text, which the caller owns and frees
 * with GlobalFree, exactly as TranslateNumberToWords does. They return NULL,
 * leaving nothing allocated, for a null, empty, malformed or over-long
 * amount text, a null or unknown currency, an undefined option bit, a
 * rounded integral part of 10^39 or more, a fractional amount with the bare
 * number, NaN or an infinity, a form refused as above, and when memory runs
 * out. NULL is the only failure signal: a text is never partial.
 *
 * ChequeLines(text, options, firstWidth, width, lines, fill)
 *   Lays a text out on a cheque's ruled lines, so that nothing can be
 *   written after its words: the words (with single blanks, 0x20, between
 *   them) wrapped greedily and never broken onto at most `lines` lines
 *   (1..LETRADO_CHEQUE_MAX_LINES), the first at most `firstWidth`
 *   characters long and the others at most `width` (each
 *   1..LETRADO_CHEQUE_MAX_WIDTH, even one no line uses), joined by "\n".
 *   A character is a Windows-1252 byte, or a code point with
 *   LETRADO_MONEY_UTF8, the one option it takes; every character but the
 *   blank, CR and LF is part of a word, the other control characters and
 *   the no-break space too. With `fill` a printable ASCII character
 *   (0x21..0x7E) each line shorter than its width gets a blank and then
 *   `fill` up to its width (`fill` alone when one short), and the lines
 *   no word reaches are all `fill`: always `lines` lines, each exactly its
 *   width. With `fill` 0 only the lines holding words, as they are. The
 *   text and its NUL take at most LETRADO_CHEQUE_LINES_SIZE(strlen(text),
 *   firstWidth, width, lines) bytes: strlen(text) + firstWidth + (lines -
 *   1) * (width + 1) + 1, the room for LetradoChequeLinesInto. NULL, with the
 *   cause of the first of: an option other than UTF8 (undefined-option); a
 *   width, `lines` or `fill` out of range (cheque-layout); a null or empty
 *   text, a blank at its start or end or after another, a CR or LF, a byte
 *   Windows-1252 leaves undefined or invalid UTF-8 (cheque-text, the whole
 *   text checked); then the first word with no place: longer than the line
 *   it falls on (cheque-word-too-long: the first word always falls on the
 *   first line, any other that does not fit where it is on a line of
 *   `width`, even past the last), or one line more than `lines` needed
 *   (cheque-too-many-lines); and when memory runs out.
 *
 *     ChequeLines("MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 M.N.", 0,
 *                 30, 40, 2, '*')
 *       -> "MIL DOSCIENTOS TREINTA Y *****\n"
 *          "CUATRO PESOS 56/100 M.N. ***************"
 *     the same on lines of 20 -> NULL (it needs three lines)
 *
 * SpellDecimal(amount, places)
 *   TranslateNumberToWords's words for an amount typed as decimal text,
 *   which no double need hold: the amount as SpellMoney takes it, rounded
 *   half up exactly in decimal to `places` places, 0..LETRADO_MAX_PLACES
 *   (never clamped), and worded as the core words it, byte for byte:
 *   "un", "veintiun mil", "mil millones un millón", "un trillón"
 *   for 10^15, the fraction as " NN / 100" with exactly `places` digits,
 *   and "menos " before a negative amount, but "cero" alone for one that
 *   rounds to zero without places (Windows-1252, no options):
 *
 *     SpellDecimal("0.285", 2)   -> "cero 29 / 100"
 *       (TranslateNumberToWords(0.285, 2) gives "cero 28 / 100": the
 *       double nearest 0.285 lies below it)
 *     SpellDecimal("118.5", 20)
 *       -> "ciento dieciocho 50000000000000000000 / 100000000000000000000"
 *     SpellDecimal("9007199254740993", 0)  (2^53 + 1, which no double holds)
 *       -> "nueve trillones siete billones ciento noventa y nueve mil
 *           millones doscientos cincuenta y cuatro millones setecientos
 *           cuarenta mil novecientos noventa y tres"
 *     SpellDecimal("-0.004", 2)  -> "menos cero 00 / 100"
 *     SpellDecimal("-0.4", 0)    -> "cero"
 *
 *   NULL, with the cause of the first of: places outside 0..20
 *   (places-range); the amount too long, malformed or of 10^39 or more
 *   once rounded (amount-too-long, malformed-amount, too-large); and when
 *   memory runs out. LetradoSpellDecimalInto writes the same text into a
 *   buffer, as the other *Into calls do.
 *
 * SpellNumber(number, options)
 *   A number as it is said, from its exact decimal text: -?[0-9]+(\.[0-9]+)?
 *   as SpellMoney takes it (at most LETRADO_MONEY_MAX_AMOUNT_LENGTH bytes,
 *   no byte past the 101st read), its integral part below 10^39 and at most
 *   LETRADO_NUMBER_MAX_DECIMALS digits after the point. "menos " before a
 *   negative number with a digit that is not zero ("-0.00" has none), the
 *   integral part in SpellMoney's words in their bare form ("uno",
 *   "veintiuno", "veinti\xFAn mil", "un mill\xF3n"), then for a fraction
 *   " coma", " cero" for each of its leading zeros, and the rest of its
 *   digits, trailing zeros kept, as a bare number. Options: UPPER, UTF8,
 *   ASCII, CAPITALIZE, TITLE as above; UN_MIL (in both numbers);
 *   LETRADO_MONEY_FEMININE     the integral part as before a feminine noun:
 *                              "una", "veintiuna", "doscientas una mil",
 *                              "doscientos millones";
 *   LETRADO_MONEY_APOCOPE      with no fraction written and not FEMININE,
 *                              as before a masculine noun: "un",
 *                              "veinti\xFAn", "treinta y un", "ciento un";
 *   LETRADO_MONEY_DECIMAL_POINT " punto" instead of " coma".
 *   The fraction's number is always the bare masculine one.
 *
 *     SpellNumber("3.05", 0)  -> "tres coma cero cinco"
 *     SpellNumber("0.1000", 0) -> "cero coma mil"
 *     SpellNumber("21.21", LETRADO_MONEY_FEMININE)
 *       -> "veintiuna coma veintiuno"
 *     SpellNumber("1001000", LETRADO_MONEY_UN_MIL) -> "un mill\xF3n un mil"
 *
 * SpellOrdinal(number, options)
 *   An ordinal from 1 to LETRADO_ORDINAL_MAX, from [0-9]+ (leading zeros
 *   allowed, at most LETRADO_MONEY_MAX_AMOUNT_LENGTH bytes): "primero" ...
 *   "noveno", "d\xE9cimo", "und\xE9cimo", "duod\xE9cimo", "decimotercero" ...
 *   "decimonoveno", "vig\xE9simo", 21 to 29 in one word ("vigesimoprimero"),
 *   from 31 on two ("trig\xE9simo primero"), the hundreds ("cent\xE9simo" ...
 *   "noningent\xE9simo"), the thousands ("mil\xE9simo", "dosmil\xE9simo" ...
 *   "nuevemil\xE9simo"), highest first. Options: UPPER, UTF8, ASCII,
 *   CAPITALIZE, TITLE; FEMININE, every word's final "o" an "a"
 *   ("vigesimoprimera", "trig\xE9sima primera"); APOCOPE (not with
 *   FEMININE), a last word ending in "primero" or "tercero" without its
 *   "o" ("primer", "decimotercer", "mil\xE9simo primer").
 *
 *     SpellOrdinal("2345", 0)
 *       -> "dosmil\xE9simo tricent\xE9simo cuadrag\xE9simo quinto"
 *     SpellOrdinal("121", 0) -> "cent\xE9simo vigesimoprimero"
 *
 * SpellDate(isoDate, options)
 *   A day in words, from exactly YYYY-MM-DD, a real day of the proleptic
 *   Gregorian calendar in the years 0001 to 9999: "{day} de {month} de
 *   {year}", the month in small letters ("septiembre"), the day and the
 *   year bare numbers. Options: UPPER, UTF8, ASCII, CAPITALIZE, TITLE;
 *   UN_MIL (the year's "mil");
 *   LETRADO_MONEY_DAY_FIRST    day 1 as "primero";
 *   LETRADO_MONEY_NOTARIAL     "a los {day} d\xEDas del mes de {month} del a\xF1o
 *                              {year}", the day as before a noun ("a los
 *                              veinti\xFAn d\xEDas"), and day 1 "al primer d\xEDa
 *                              del mes de {month} del a\xF1o {year}".
 *   DAY_FIRST with NOTARIAL gives NULL (conflicting-options).
 *
 *     SpellDate("2025-03-15", 0) -> "quince de marzo de dos mil veinticinco"
 *     SpellDate("1999-12-31", 0)
 *       -> "treinta y uno de diciembre de mil novecientos noventa y nueve"
 *     SpellDate("2025-05-01", LETRADO_MONEY_DAY_FIRST)
 *       -> "primero de mayo de dos mil veinticinco"
 *
 *   The three return a global block as SpellMoney does, or NULL with the
 *   cause of the first of: an option bit the call does not take
 *   (undefined-option), options that exclude each other
 *   (conflicting-options); then the text: over-long (amount-too-long) or
 *   not the pattern (malformed-amount), an integral part of 10^39 or more
 *   (too-large), too many decimals (too-many-decimals), an ordinal out of
 *   range (ordinal-range), a date that is not one (malformed-date); and
 *   when memory runs out. LetradoSpellNumberInto, LetradoSpellOrdinalInto
 *   and LetradoSpellDateInto write the same texts into a buffer, as the
 *   *Into calls below do, returning minus the cause.
 *
 * LetradoReadMoney(amount, size, text, currency, options, where)
 *   Reads an amount line back: writes the exact decimal the words of
 *   `text` say into `amount` (`size` bytes), NUL-terminated, as
 *   -?[0-9]+(\.[0-9]{places})? with the currency's places ("1234.56";
 *   "1234" for CLP, PYG and the bare number ""), and returns its length,
 *   or minus the cause. A reading of zero has no "-". A buffer of
 *   LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1 bytes holds any reading. It reads
 *   everything the library writes for that currency, in any option and
 *   named form, and the usual ways people write the same, by this
 *   grammar (words are compared lower-cased, without acute accents and
 *   diaeresis: "MILLON", "Mill\xF3n" and "mill\xF3n" alike):
 *     line   = [son] ["("] [son] [menos] body {suffix} [")"]   (son: "son", "son:")
 *     body   = noun [menos] num [cents]
 *            | num [["de"] noun] [cents] [noun, only after cents in figures]
 *     num    = "cero" | part {part} [block]       part = block scale
 *     block  = [group] "mil" [group] | group      1..999 999 ("un mil" is 1000)
 *     group  = "cien" | "ciento" small | hundred [small] | small
 *     small  = unit | diez .. quince | diecis\xE9is .. diecinueve
 *            | "diez y" seis .. nueve | veinte | veintiuno .. veintinueve
 *              (veinti\xFAn, veintiun, veintiuna) | "veinte y" unit | tens ["y" unit]
 *     unit   = un | uno | una | dos .. nueve      (hundred: doscientos|doscientas ...)
 *     cents  = ["con" | "y"] figures | "con" ("cero" | small) cents-noun
 *     figures = 1 or 2 digits "/" "100", blanks around the "/" allowed
 *     suffix = one of M.N., M.E., M/CTE; CTS only after figures; exactos or
 *              exactas only with no cents or zero cents; each at most once
 *   The scale words mill\xF3n (10^6), bill\xF3n (10^12), trill\xF3n (10^18),
 *   cuatrill\xF3n, quintill\xF3n and sextill\xF3n (10^36) strictly decrease,
 *   each singular exactly when its count is one. "de" stands only right
 *   after a scale word that ends the number (its last six digits zero) and
 *   right before the noun; "y" before figures begins the cents ("VEINTE Y
 *   50/100 SOLES" is 20.50, "veinte y uno" is 21); at most one "menos". The
 *   noun is the currency's, singular or plural, and any currency sharing
 *   it reads it alike ("pesos" for MXN, ARS, COP, CLP, UYU, DOP and CUP);
 *   with a currency it is required, with "" not allowed. No cents read as
 *   zero cents; CLP, PYG and "" take none at all, not even "00/100".
 *   Blanks are runs of space, TAB, CR, LF and the no-break space; a
 *   cheque's fill (a run of * - = # or ~) that is a word by itself or sits
 *   at either end of one is left out, so ChequeLines' text with any of
 *   those fills reads back.
 *   The text is Windows-1252, or UTF-8 with LETRADO_MONEY_UTF8. With
 *   LETRADO_READ_CORE and the currency "" it reads the core form instead,
 *   what TranslateNumberToWords and SpellDecimal write:
 *     ["menos"] ("cero" | {group scale} [group]) [k digits "/" "1" and k zeros]
 *   with the core's scale words, one a power of a thousand (mil, mill\xF3n,
 *   "mil millones" for 10^9, bill\xF3n, trill\xF3n for 10^15 ... decill\xF3n
 *   for 10^36), a count of one written "mil" and "mil millones" alone and
 *   "un" before the others, and k (1..LETRADO_MAX_PLACES) places in the
 *   amount: "un trill\xF3n" is 10^18 in a money line and 10^15 here.
 *   The causes, the first that applies: an option other than those two
 *   (undefined-option); a null or unknown currency (unknown-currency);
 *   LETRADO_READ_CORE with a currency (conflicting-options); a null or
 *   empty text (malformed-amount); a text the grammar does not read
 *   (unreadable-words: a word out of the grammar, "dos tres", "mil mil",
 *   "ciento cien", "un millones", digits for words, a word after the
 *   line's end, two amounts, a scale word above sextill\xF3n without
 *   LETRADO_READ_CORE); wrong-currency where that first word is a noun or
 *   cents noun of another currency and not this one's; an amount of 10^39
 *   or more (too-large); the buffer (buffer-too-small, buffer[0] NUL).
 *   `where`, when not null, gets on unreadable-words and wrong-currency the
 *   byte offset, in the text as given, of the first word at which the line
 *   can no longer go on (the text's length when it ends too soon), and -1
 *   otherwise. Nothing is guessed: no line is read as a nearby number.
 *
 *     LetradoReadMoney(buf, 64, "un mill\xF3n de pesos 00/100 M.N.", "MXN", 0, &at)
 *       -> 10, "1000000.00"
 *     "VEINTE Y 50/100 SOLES", "PEN"           -> "20.50"
 *     "Son: Trescientos nueve 51/100 Bolivianos", "BOB" -> "309.51"
 *     "mil millones un mill\xF3n 05 / 100", "", LETRADO_READ_CORE
 *                                              -> "1001000000.05"
 *     "veinte y", ""                            -> unreadable-words, at 8
 *     "ciento cien pesos", "MXN"                -> unreadable-words, at 7
 *     "veinte y pesos", "MXN"                   -> unreadable-words, at 9
 *     "cinco d\xF3lares", "MXN"                 -> wrong-currency, at 6
 *
 * LetradoCheckMoney(amount, currency, text, options)
 *   0 when `text` reads back (as LetradoReadMoney reads it) to exactly the
 *   figures `amount`, taken as SpellMoney takes them and rounded half up
 *   to the currency's places as it rounds them (with LETRADO_READ_CORE, to
 *   the text's own places); else LETRADO_CAUSE_WORDS_DIFFER when the words
 *   say another amount, or the cause that stops it, the first of: the
 *   options and the currency as above, the amount's (malformed-amount,
 *   amount-too-long, fraction-without-currency for "", too-large), then
 *   the text's. Where words and figures differ, the words prevail.
 *
 *     LetradoCheckMoney("1234.565", "MXN",
 *                       "mil doscientos treinta y cuatro pesos 57/100 M.N.", 0) -> 0
 *     LetradoCheckMoney("1234.56", "MXN", "mil doscientos treinta y cinco pesos", 0)
 *       -> LETRADO_CAUSE_WORDS_DIFFER
 *
 * The causes: LetradoMoneyCause and LetradoMoneyDoubleCause take the
 * arguments of SpellMoneyForm and SpellMoneyDoubleForm (a null form for
 * SpellMoney's own), LetradoCoreCause those of TranslateNumberToWords, and
 * LetradoChequeLinesCause those of ChequeLines; each gives 0 when the call
 * would give a text (memory permitting), else the LETRADO_CAUSE_ code of why
 * not, worked out by the very code that writes the text. The checks run in
 * this order, the first failing one named: the options, the currency, the
 * form, then the amount. LetradoCauseName(code) gives its short name
 * ("malformed-amount") and LetradoCauseText(code) one English message, both
 * static strings, null for a code outside 0..LETRADO_CAUSE_COUNT - 1.
 * LetradoMoneyCurrencies() is every code, blank-separated, static.
 *
 * LetradoMoneyNamedForm(name) gives the template of a named form, its name
 * matched without regard to case ("sunat" and "SUNAT" -> LETRADO_FORM_SUNAT),
 * null for any other name or a null one;
 * LetradoMoneyFormNames() the names, blank-separated, static:
 * "fraction mx me con sunat m-cte cents-words bo".
 *
 * The *Into calls write the same texts into the caller's buffer of `size`
 * bytes: the whole text and its NUL, returning its length, or minus the
 * cause (LETRADO_CAUSE_BUFFER_TOO_SMALL when the text and its NUL do not
 * fit, a null buffer counting as none), with buffer[0] set to NUL when
 * size > 0: never part of a text. LetradoSpellInto writes exactly
 * TranslateNumberToWords's bytes (Windows-1252), or minus its cause
 * (LETRADO_CAUSE_OUT_OF_MEMORY when the core's words cannot be allocated);
 * unlike TranslateNumberToWords it refuses places outside
 * 0..LETRADO_MAX_PLACES (LETRADO_CAUSE_PLACES_RANGE, checked first)
 * instead of clamping them, as SpellDecimal does.
 * A buffer of LETRADO_MONEY_MAX_TEXT_SIZE bytes holds any money, core,
 * number, ordinal or date text.
 *
 * Off Windows the memory calls are the stand-in of libletrado.so, which
 * letrado_conf.h declares for both headers, so either may be included alone
 * or both.
 */
#ifndef LETRADO_MONEY_H
#define LETRADO_MONEY_H

#define LETRADO_MONEY_UPPER 1u
#define LETRADO_MONEY_CENTS_WORDS 2u
#define LETRADO_MONEY_UTF8 4u
#define LETRADO_MONEY_UN_MIL 8u
#define LETRADO_MONEY_ASCII 16u
/* The bits of the number, ordinal and date calls, and of the case of the
 * text and the reading of words back; a call refuses a bit it does not
 * take (LETRADO_CAUSE_UNDEFINED_OPTION). */
#define LETRADO_MONEY_FEMININE 32u
#define LETRADO_MONEY_APOCOPE 64u
#define LETRADO_MONEY_CAPITALIZE 128u
#define LETRADO_MONEY_TITLE 256u
#define LETRADO_MONEY_DECIMAL_POINT 512u
#define LETRADO_MONEY_DAY_FIRST 1024u
#define LETRADO_MONEY_NOTARIAL 2048u
#define LETRADO_READ_CORE 4096u

/* The longest amount text SpellMoney takes, sign and leading zeros
 * included, and the most integral digits that have words (below 10^39). */
#define LETRADO_MONEY_MAX_AMOUNT_LENGTH 100
#define LETRADO_MONEY_MAX_AMOUNT_TEXT LETRADO_MONEY_MAX_AMOUNT_LENGTH
#define LETRADO_MONEY_MAX_INTEGRAL_DIGITS 39
/* The longest form (template) SpellMoneyForm takes, in bytes. */
#define LETRADO_MONEY_MAX_FORM_LENGTH 200
/* Room for any text of SpellMoney, SpellMoneyForm, the core form,
 * SpellNumber (the longest, 79 digits, about 1040 bytes), SpellOrdinal and
 * SpellDate, NUL included: a buffer of this size never gets
 * LETRADO_CAUSE_BUFFER_TOO_SMALL from the *Into calls below but for
 * ChequeLines. */
#define LETRADO_MONEY_MAX_TEXT_SIZE 2048
/* ChequeLines' bounds: widths 1..LETRADO_CHEQUE_MAX_WIDTH characters,
 * 1..LETRADO_CHEQUE_MAX_LINES lines. */
#define LETRADO_CHEQUE_MAX_WIDTH 1000
#define LETRADO_CHEQUE_MAX_LINES 20
/* The room for any text ChequeLines gives, its NUL included, from a text
 * of textLength bytes (its strlen) laid on `lines` lines of firstWidth and
 * width characters: a buffer of this size never gets
 * LETRADO_CAUSE_BUFFER_TOO_SMALL from LetradoChequeLinesInto. Each argument
 * is read once; within the bounds above it is at most textLength + 20020.
 *   LETRADO_CHEQUE_LINES_SIZE(strlen(text), 30, 40, 2) -> strlen(text) + 72 */
#define LETRADO_CHEQUE_LINES_SIZE(textLength, firstWidth, width, lines) \
  ((textLength) + (firstWidth) + ((lines)-1) * ((width) + 1) + 1)
/* SpellNumber's most digits after the point, and SpellOrdinal's largest
 * ordinal. */
#define LETRADO_NUMBER_MAX_DECIMALS 38
#define LETRADO_ORDINAL_MAX 9999

/* The named forms (see SpellMoneyForm). */
#define LETRADO_FORM_FRACTION "{words} {noun} {cents}/100"
#define LETRADO_FORM_MX "{words} {noun} {cents}/100 M.N."
#define LETRADO_FORM_ME "{words} {noun} {cents}/100 M.E."
#define LETRADO_FORM_CON "{words} {noun} con {cents}/100"
#define LETRADO_FORM_SUNAT "{words} con {cents}/100 {noun}"
#define LETRADO_FORM_M_CTE "{words} {noun}[ con {cents}/100] M/CTE"
#define LETRADO_FORM_CENTS_WORDS "{words} {noun}[ con {cents words}]"
#define LETRADO_FORM_BO "Son: {Words} {cents}/100 {Noun}"

/* Why a call gives NULL: LetradoMoneyCause and the other *Cause calls
 * return one of these (0 when the call would give a text, memory
 * permitting); LetradoCauseName gives its short name, LetradoCauseText its
 * message. */
#define LETRADO_CAUSE_NONE 0
#define LETRADO_CAUSE_MALFORMED_AMOUNT 1          /* "malformed-amount" */
#define LETRADO_CAUSE_AMOUNT_TOO_LONG 2           /* "amount-too-long" */
#define LETRADO_CAUSE_NOT_A_NUMBER 3              /* "not-a-number" */
#define LETRADO_CAUSE_INFINITE 4                  /* "infinite" */
#define LETRADO_CAUSE_TOO_LARGE 5                 /* "too-large": 10^39 or more */
#define LETRADO_CAUSE_SCALED_OVERFLOW 6           /* "scaled-overflow" */
#define LETRADO_CAUSE_UNKNOWN_CURRENCY 7          /* "unknown-currency" */
#define LETRADO_CAUSE_UNDEFINED_OPTION 8          /* "undefined-option" */
#define LETRADO_CAUSE_FRACTION_WITHOUT_CURRENCY 9 /* "fraction-without-currency" */
#define LETRADO_CAUSE_FORM_TOO_LONG 10            /* "form-too-long" */
#define LETRADO_CAUSE_FORM_ENCODING 11            /* "form-encoding" */
#define LETRADO_CAUSE_FORM_UNKNOWN_FIELD 12       /* "form-unknown-field" */
#define LETRADO_CAUSE_FORM_REPEATED_FIELD 13      /* "form-repeated-field" */
#define LETRADO_CAUSE_FORM_WORDS 14               /* "form-words" */
#define LETRADO_CAUSE_FORM_BRACKETS 15            /* "form-brackets" */
#define LETRADO_CAUSE_FORM_CURRENCY 16            /* "form-currency" */
#define LETRADO_CAUSE_FORM_CENTS_WORDS 17         /* "form-cents-words" */
#define LETRADO_CAUSE_CHEQUE_TEXT 18              /* "cheque-text" */
#define LETRADO_CAUSE_CHEQUE_WORD_TOO_LONG 19     /* "cheque-word-too-long" */
#define LETRADO_CAUSE_CHEQUE_TOO_MANY_LINES 20    /* "cheque-too-many-lines" */
#define LETRADO_CAUSE_CHEQUE_LAYOUT 21            /* "cheque-layout" */
#define LETRADO_CAUSE_BUFFER_TOO_SMALL 22         /* "buffer-too-small" */
#define LETRADO_CAUSE_OUT_OF_MEMORY 23            /* "out-of-memory" */
#define LETRADO_CAUSE_UNKNOWN_FORM_NAME 24        /* "unknown-form-name" */
#define LETRADO_CAUSE_PLACES_RANGE 25             /* "places-range" */
#define LETRADO_CAUSE_CONFLICTING_OPTIONS 26      /* "conflicting-options" */
#define LETRADO_CAUSE_TOO_MANY_DECIMALS 27        /* "too-many-decimals" */
#define LETRADO_CAUSE_ORDINAL_RANGE 28            /* "ordinal-range" */
#define LETRADO_CAUSE_MALFORMED_DATE 29           /* "malformed-date" */
#define LETRADO_CAUSE_UNREADABLE_WORDS 30         /* "unreadable-words" */
#define LETRADO_CAUSE_WRONG_CURRENCY 31           /* "wrong-currency" */
#define LETRADO_CAUSE_WORDS_DIFFER 32             /* "words-differ" */
#define LETRADO_CAUSE_COUNT 33

#include "letrado_conf.h"

#ifdef __cplusplus
extern "C" {
#endif

LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellMoney(const char *amount, const char *currency,
                                                        unsigned options); /* @1 */
LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellMoneyDouble(double amount, const char *currency,
                                                              unsigned options); /* @2 */
LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellMoneyForm(const char *amount,
                                                            const char *currency, unsigned options,
                                                            const char *form); /* @3 */
LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellMoneyDoubleForm(double amount,
                                                                  const char *currency,
                                                                  unsigned options,
                                                                  const char *form); /* @4 */
LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL ChequeLines(const char *text, unsigned options,
                                                         int firstWidth, int width, int lines,
                                                         int fill); /* @5 */

LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoMoneyCause(const char *amount, const char *currency,
                                                           unsigned options,
                                                           const char *form); /* @6 */
LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoMoneyDoubleCause(double amount,
                                                                 const char *currency,
                                                                 unsigned options,
                                                                 const char *form);   /* @7 */
LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoCoreCause(double amount, int places); /* @8 */
LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoChequeLinesCause(const char *text, unsigned options,
                                                                 int firstWidth, int width,
                                                                 int lines, int fill);    /* @9 */
LETRADO_MONEY_API const char *LETRADO_MONEY_CALL LetradoCauseName(int cause);             /* @10 */
LETRADO_MONEY_API const char *LETRADO_MONEY_CALL LetradoCauseText(int cause);             /* @11 */
LETRADO_MONEY_API const char *LETRADO_MONEY_CALL LetradoMoneyCurrencies(void);            /* @12 */
LETRADO_MONEY_API const char *LETRADO_MONEY_CALL LetradoMoneyNamedForm(const char *name); /* @17 */
LETRADO_MONEY_API const char *LETRADO_MONEY_CALL LetradoMoneyFormNames(void);             /* @18 */

/* The same texts written into the caller's buffer, for hosts that need no
 * global block: each returns the text's length in bytes (the NUL written
 * after it) or minus a cause, with buffer[0] set to NUL when size > 0. */
LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoSpellMoneyInto(char *buffer, int size,
                                                               const char *amount,
                                                               const char *currency,
                                                               unsigned options,
                                                               const char *form); /* @13 */
LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoSpellMoneyDoubleInto(char *buffer, int size,
                                                                     double amount,
                                                                     const char *currency,
                                                                     unsigned options,
                                                                     const char *form); /* @14 */
LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoSpellInto(char *buffer, int size, double amount,
                                                          int places); /* @15 */
LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoChequeLinesInto(char *buffer, int size,
                                                                const char *text, unsigned options,
                                                                int firstWidth, int width,
                                                                int lines, int fill); /* @16 */

LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellDecimal(const char *amount, int places); /* @19 */
LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoSpellDecimalInto(char *buffer, int size,
                                                                 const char *amount,
                                                                 int places); /* @20 */

/* The numbers, ordinals and dates: the text in a global block, or in the
 * caller's buffer as the calls above write it. */
LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellNumber(const char *number,
                                                         unsigned options); /* @21 */
LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoSpellNumberInto(char *buffer, int size,
                                                                const char *number,
                                                                unsigned options); /* @22 */
LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellOrdinal(const char *number,
                                                          unsigned options); /* @23 */
LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoSpellOrdinalInto(char *buffer, int size,
                                                                 const char *number,
                                                                 unsigned options); /* @24 */
LETRADO_MONEY_API HGLOBAL LETRADO_MONEY_CALL SpellDate(const char *isoDate,
                                                       unsigned options); /* @25 */
LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoSpellDateInto(char *buffer, int size,
                                                              const char *isoDate,
                                                              unsigned options); /* @26 */

/* The words read back (see LetradoReadMoney above): the amount a written
 * line names into the caller's buffer, and whether it is the figures'. */
LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoReadMoney(char *amount, int size, const char *text,
                                                          const char *currency, unsigned options,
                                                          int *where); /* @27 */
LETRADO_MONEY_API int LETRADO_MONEY_CALL LetradoCheckMoney(const char *amount, const char *currency,
                                                           const char *text,
                                                           unsigned options); /* @28 */

#ifdef __cplusplus
}
#endif

#endif /* LETRADO_MONEY_H */
