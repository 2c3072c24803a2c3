<?php

/**
 * The letrado extension: amounts in Spanish words for cheques and
 * invoices. The C code (letrado.c) implements what is declared here; the
 * arginfo (letrado_arginfo.h) is generated from this file by PHP's
 * gen_stub.php, so that reflection sees these types, and the IDE stub
 * shipped in the package (letrado.php) is made from it by ide-stub.php.
 *
 * @generate-class-entries
 */

namespace {
    /**
     * The library's version, such as "1.4.0".
     * @var string
     * @cvalue LETRADO_VERSION
     */
    const LETRADO_VERSION = UNKNOWN;
    /**
     * Capital letters: «MIL PESOS 00/100 M.N.».
     * @var int
     * @cvalue LETRADO_MONEY_UPPER
     */
    const LETRADO_UPPER = UNKNOWN;
    /**
     * The cents in words: «con veintinueve centavos».
     * @var int
     * @cvalue LETRADO_MONEY_CENTS_WORDS
     */
    const LETRADO_CENTS_WORDS = UNKNOWN;
    /**
     * «un mil» for a thousand of count one: «un mil quinientos».
     * @var int
     * @cvalue LETRADO_MONEY_UN_MIL
     */
    const LETRADO_UN_MIL = UNKNOWN;
    /**
     * No accents: «VEINTIUN».
     * @var int
     * @cvalue LETRADO_MONEY_ASCII
     */
    const LETRADO_ASCII = UNKNOWN;
    /**
     * The numbers and ordinals before a feminine noun: «veintiuna», «vigesimoprimera».
     * @var int
     * @cvalue LETRADO_MONEY_FEMININE
     */
    const LETRADO_FEMININE = UNKNOWN;
    /**
     * The numbers and ordinals before a masculine noun: «veintiún», «primer».
     * @var int
     * @cvalue LETRADO_MONEY_APOCOPE
     */
    const LETRADO_APOCOPE = UNKNOWN;
    /**
     * The text's first letter raised: «Un mil quinientos pesos».
     * @var int
     * @cvalue LETRADO_MONEY_CAPITALIZE
     */
    const LETRADO_CAPITALIZE = UNKNOWN;
    /**
     * Every word's first letter raised but the joining words: «Quince de Marzo de Dos Mil Veinticinco».
     * @var int
     * @cvalue LETRADO_MONEY_TITLE
     */
    const LETRADO_TITLE = UNKNOWN;
    /**
     * «punto» instead of «coma» in a number.
     * @var int
     * @cvalue LETRADO_MONEY_DECIMAL_POINT
     */
    const LETRADO_DECIMAL_POINT = UNKNOWN;
    /**
     * Day 1 of a date as «primero».
     * @var int
     * @cvalue LETRADO_MONEY_DAY_FIRST
     */
    const LETRADO_DAY_FIRST = UNKNOWN;
    /**
     * The notarial date: «a los quince días del mes de marzo del año dos mil veinticinco».
     * @var int
     * @cvalue LETRADO_MONEY_NOTARIAL
     */
    const LETRADO_NOTARIAL = UNKNOWN;
    /**
     * letrado_read_money and letrado_check_money with the currency "": the
     * core form's words (TranslateNumberToWords', SpellDecimal's).
     * @var int
     * @cvalue LETRADO_READ_CORE
     */
    const LETRADO_READ_CORE = UNKNOWN;
    /**
     * Texts in Windows-1252 (the library's own bytes) instead of UTF-8, both ways.
     * @var int
     * @cvalue LETRADO_PHP_WINDOWS_1252
     */
    const LETRADO_WINDOWS_1252 = UNKNOWN;

    /**
     * @var string
     * @cvalue LETRADO_FORM_FRACTION
     */
    const LETRADO_FORM_FRACTION = UNKNOWN;
    /**
     * @var string
     * @cvalue LETRADO_FORM_MX
     */
    const LETRADO_FORM_MX = UNKNOWN;
    /**
     * @var string
     * @cvalue LETRADO_FORM_ME
     */
    const LETRADO_FORM_ME = UNKNOWN;
    /**
     * @var string
     * @cvalue LETRADO_FORM_CON
     */
    const LETRADO_FORM_CON = UNKNOWN;
    /**
     * @var string
     * @cvalue LETRADO_FORM_SUNAT
     */
    const LETRADO_FORM_SUNAT = UNKNOWN;
    /**
     * @var string
     * @cvalue LETRADO_FORM_M_CTE
     */
    const LETRADO_FORM_M_CTE = UNKNOWN;
    /**
     * @var string
     * @cvalue LETRADO_FORM_CENTS_WORDS
     */
    const LETRADO_FORM_CENTS_WORDS = UNKNOWN;
    /**
     * @var string
     * @cvalue LETRADO_FORM_BO
     */
    const LETRADO_FORM_BO = UNKNOWN;

    /**
     * The core form's words in UTF-8, its places 0..20: a string is the
     * exact decimal ("118.5"), an int its digits, a float the core's own
     * double steps. letrado_spell("0.285") is "cero 29 / 100", where
     * letrado_spell(0.285) is "cero 28 / 100" (the double lies below it).
     *
     * @throws \Letrado\SpellError
     */
    function letrado_spell(string|int|float $amount, int $places = 2): string {}

    /**
     * The amount of money in words: a string is the exact decimal
     * ("118.50"), an int its digits, a float the shortest digits that give
     * it back. $currency is an ISO code of letrado_currencies(), or "" for
     * the bare number; $options the LETRADO_* bits or-ed; $form a template,
     * a LETRADO_FORM_* constant or a named form's name ("sunat").
     *
     * letrado_spell_money("118.50", "PEN", LETRADO_UPPER, LETRADO_FORM_SUNAT)
     * is "CIENTO DIECIOCHO CON 50/100 SOLES".
     *
     * @throws \Letrado\SpellError
     */
    function letrado_spell_money(string|int|float $amount, string $currency, int $options = 0, ?string $form = null): string {}

    /**
     * The words laid on a cheque's lines of $width characters (the first of
     * $firstWidth), never broken, the rest of each line filled with $fill
     * ("" for none). The text is UTF-8, or Windows-1252 with
     * LETRADO_WINDOWS_1252 in $options (as FPDF's core fonts take it), and
     * the lines come back in the same encoding.
     *
     * @return array<int, string>
     * @throws \Letrado\SpellError
     */
    function letrado_cheque_lines(string $text, int $width, int $lines = 1, ?int $firstWidth = null, string $fill = "*", int $options = 0): array {}

    /**
     * A number as it is said, from its exact decimal ("12.5", an int as its
     * digits, a float as its shortest digits): letrado_spell_number("3.05")
     * is "tres coma cero cinco".
     * $options: LETRADO_FEMININE, LETRADO_APOCOPE, LETRADO_DECIMAL_POINT,
     * LETRADO_UN_MIL and the letter cases.
     *
     * @throws \Letrado\SpellError
     */
    function letrado_spell_number(string|int|float $number, int $options = 0): string {}

    /**
     * An ordinal from 1 to 9999: letrado_spell_ordinal(21, LETRADO_FEMININE)
     * is "vigesimoprimera". $options: LETRADO_FEMININE, LETRADO_APOCOPE and
     * the letter cases.
     *
     * @throws \Letrado\SpellError
     */
    function letrado_spell_ordinal(string|int $number, int $options = 0): string {}

    /**
     * A day in words, from a DateTimeInterface (its own calendar day) or
     * "YYYY-MM-DD": letrado_spell_date("2025-03-15") is "quince de marzo de
     * dos mil veinticinco". $options: LETRADO_DAY_FIRST, LETRADO_NOTARIAL,
     * LETRADO_UN_MIL and the letter cases.
     *
     * @throws \Letrado\SpellError
     */
    function letrado_spell_date(DateTimeInterface|string $date, int $options = 0): string {}

    /**
     * The exact amount a line of words says, as a numeric string with the
     * currency's places: letrado_read_money("MIL PESOS 00/100 M.N.", "MXN")
     * is "1000.00". The text is UTF-8, or Windows-1252 with
     * LETRADO_WINDOWS_1252; "" and LETRADO_READ_CORE read the core form.
     * Words that are not an amount are refused (unreadable-words, the
     * message naming the byte where they stop being one), never guessed.
     *
     * @throws \Letrado\SpellError
     */
    function letrado_read_money(string $text, string $currency, int $options = 0): string {}

    /**
     * Whether a line of words says exactly the amount of the figures,
     * rounded as letrado_spell_money rounds it: false when it says another
     * amount; a SpellError when the words cannot be read.
     *
     * @throws \Letrado\SpellError
     */
    function letrado_check_money(string|int|float $amount, string $currency, string $text, int $options = 0): bool {}

    /**
     * The currency codes the library knows, in its order.
     *
     * @return array<int, string>
     */
    function letrado_currencies(): array {}

    /**
     * The named forms' names, in the library's order: "fraction", "mx", ...;
     * each has its LETRADO_FORM_ constant ("m-cte" is LETRADO_FORM_M_CTE).
     *
     * @return array<int, string>
     */
    function letrado_form_names(): array {}
}

namespace Letrado {
    /** A call that gives no text: the library's cause, and a message naming the input. */
    class SpellError extends \ValueError
    {
        private string $cause = "";

        /** The library's short name of the cause, such as "too-large". */
        public function getCause(): string {}
    }
}
