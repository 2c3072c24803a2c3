<?php

/**
 * The letrado extension: amounts in Spanish words for cheques and
 * invoices. The C code (letrado.c) implements what is declared here; the
 * arginfo (letrado_arginfo.h) is generated from this file by PHP's
 * gen_stub.php, so that reflection and IDEs see these types.
 *
 * @generate-class-entries
 */

namespace {
    /**
     * @var int
     * @cvalue LETRADO_MONEY_UPPER
     */
    const LETRADO_UPPER = UNKNOWN;
    /**
     * @var int
     * @cvalue LETRADO_MONEY_CENTS_WORDS
     */
    const LETRADO_CENTS_WORDS = UNKNOWN;
    /**
     * @var int
     * @cvalue LETRADO_MONEY_UN_MIL
     */
    const LETRADO_UN_MIL = UNKNOWN;
    /**
     * @var int
     * @cvalue LETRADO_MONEY_ASCII
     */
    const LETRADO_ASCII = UNKNOWN;
    /**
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

    function letrado_spell(float $amount, int $places = 2): string {}

    function letrado_spell_money(string|int|float $amount, string $currency, int $options = 0, ?string $form = null): string {}

    /** @return array<int, string> */
    function letrado_cheque_lines(string $text, int $width, int $lines = 1, ?int $firstWidth = null, string $fill = "*"): array {}

    /** @return array<int, string> */
    function letrado_currencies(): array {}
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
