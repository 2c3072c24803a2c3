/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: eb6212d8750177519693f40b92b9295c1e02b430 */

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_letrado_spell, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_MASK(0, amount, MAY_BE_STRING|MAY_BE_LONG|MAY_BE_DOUBLE, NULL)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, places, IS_LONG, 0, "2")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_letrado_spell_money, 0, 2, IS_STRING, 0)
	ZEND_ARG_TYPE_MASK(0, amount, MAY_BE_STRING|MAY_BE_LONG|MAY_BE_DOUBLE, NULL)
	ZEND_ARG_TYPE_INFO(0, currency, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_LONG, 0, "0")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, form, IS_STRING, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_letrado_cheque_lines, 0, 2, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO(0, text, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, width, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, lines, IS_LONG, 0, "1")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, firstWidth, IS_LONG, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, fill, IS_STRING, 0, "\"*\"")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_LONG, 0, "0")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_letrado_spell_number, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_MASK(0, number, MAY_BE_STRING|MAY_BE_LONG|MAY_BE_DOUBLE, NULL)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_LONG, 0, "0")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_letrado_spell_ordinal, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_MASK(0, number, MAY_BE_STRING|MAY_BE_LONG, NULL)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_LONG, 0, "0")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_letrado_spell_date, 0, 1, IS_STRING, 0)
	ZEND_ARG_OBJ_TYPE_MASK(0, date, DateTimeInterface, MAY_BE_STRING, NULL)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_LONG, 0, "0")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_letrado_read_money, 0, 2, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, text, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, currency, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_LONG, 0, "0")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_letrado_check_money, 0, 3, _IS_BOOL, 0)
	ZEND_ARG_TYPE_MASK(0, amount, MAY_BE_STRING|MAY_BE_LONG|MAY_BE_DOUBLE, NULL)
	ZEND_ARG_TYPE_INFO(0, currency, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, text, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_LONG, 0, "0")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_letrado_currencies, 0, 0, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

#define arginfo_letrado_form_names arginfo_letrado_currencies

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Letrado_SpellError_getCause, 0, 0, IS_STRING, 0)
ZEND_END_ARG_INFO()


ZEND_FUNCTION(letrado_spell);
ZEND_FUNCTION(letrado_spell_money);
ZEND_FUNCTION(letrado_cheque_lines);
ZEND_FUNCTION(letrado_spell_number);
ZEND_FUNCTION(letrado_spell_ordinal);
ZEND_FUNCTION(letrado_spell_date);
ZEND_FUNCTION(letrado_read_money);
ZEND_FUNCTION(letrado_check_money);
ZEND_FUNCTION(letrado_currencies);
/* Shares the signature of letrado_currencies through the arginfo alias: no parameters, an array
   back. If either function gains a parameter, the alias has to give way to a description of its
   own. */
ZEND_FUNCTION(letrado_form_names);
/* The class part is the C spelling of Letrado\SpellError: the underscore replaces the namespace
   separator, and ZEND_ME in the method table must spell it the same way. */
ZEND_METHOD(Letrado_SpellError, getCause);


/* Pairs each handler with its arginfo for the engine to register. PHP takes parameter names and
   defaults from the arginfo when a call uses named arguments: letrado_cheque_lines($text, 30,
   fill: '-') skips two parameters, which are filled in from "1" and "null". Renaming a parameter
   there therefore breaks such callers. ZEND_FE_END must stay last, because the engine walks the
   table until it meets that empty entry. */
static const zend_function_entry ext_functions[] = {
	ZEND_FE(letrado_spell, arginfo_letrado_spell)
	ZEND_FE(letrado_spell_money, arginfo_letrado_spell_money)
	ZEND_FE(letrado_cheque_lines, arginfo_letrado_cheque_lines)
	ZEND_FE(letrado_spell_number, arginfo_letrado_spell_number)
	ZEND_FE(letrado_spell_ordinal, arginfo_letrado_spell_ordinal)
	ZEND_FE(letrado_spell_date, arginfo_letrado_spell_date)
	ZEND_FE(letrado_read_money, arginfo_letrado_read_money)
	ZEND_FE(letrado_check_money, arginfo_letrado_check_money)
	ZEND_FE(letrado_currencies, arginfo_letrado_currencies)
	ZEND_FE(letrado_form_names, arginfo_letrado_form_names)
	ZEND_FE_END
};


/* Only what the class adds to its parent; getMessage() and the rest are inherited. This table also
   needs its ZEND_FE_END terminator. */
static const zend_function_entry class_Letrado_SpellError_methods[] = {
	ZEND_ME(Letrado_SpellError, getCause, arginfo_class_Letrado_SpellError_getCause, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Runs at module startup. The REGISTER_ macros use a variable called module_number without being
   passed it, so the parameter must keep this name. CONST_PERSISTENT keeps the constants for the
   life of the process; without it they would go at the end of a request. */
static void register_letrado_symbols(int module_number)
{
	REGISTER_STRING_CONSTANT("LETRADO_VERSION", LETRADO_VERSION, CONST_PERSISTENT);
	/* Option bits, to be joined with | in an options argument whose default is 0. The values come
	   from the library's macros, so scripts follow the header, and the script names drop its
	   MONEY_ part. */
	REGISTER_LONG_CONSTANT("LETRADO_UPPER", LETRADO_MONEY_UPPER, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("LETRADO_CENTS_WORDS", LETRADO_MONEY_CENTS_WORDS, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("LETRADO_UN_MIL", LETRADO_MONEY_UN_MIL, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("LETRADO_ASCII", LETRADO_MONEY_ASCII, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("LETRADO_FEMININE", LETRADO_MONEY_FEMININE, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("LETRADO_APOCOPE", LETRADO_MONEY_APOCOPE, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("LETRADO_CAPITALIZE", LETRADO_MONEY_CAPITALIZE, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("LETRADO_TITLE", LETRADO_MONEY_TITLE, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("LETRADO_DECIMAL_POINT", LETRADO_MONEY_DECIMAL_POINT, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("LETRADO_DAY_FIRST", LETRADO_MONEY_DAY_FIRST, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("LETRADO_NOTARIAL", LETRADO_MONEY_NOTARIAL, CONST_PERSISTENT);
	/* Reading words back takes this bit in the same options word as the money bits, so it must not
	   overlap them. */
	REGISTER_LONG_CONSTANT("LETRADO_READ_CORE", LETRADO_READ_CORE, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("LETRADO_WINDOWS_1252", LETRADO_PHP_WINDOWS_1252, CONST_PERSISTENT);
	/* Forms are strings, not bits, because they go in the nullable form argument of
	   letrado_spell_money; they cannot be joined with |. */
	REGISTER_STRING_CONSTANT("LETRADO_FORM_FRACTION", LETRADO_FORM_FRACTION, CONST_PERSISTENT);
	REGISTER_STRING_CONSTANT("LETRADO_FORM_MX", LETRADO_FORM_MX, CONST_PERSISTENT);
	REGISTER_STRING_CONSTANT("LETRADO_FORM_ME", LETRADO_FORM_ME, CONST_PERSISTENT);
	REGISTER_STRING_CONSTANT("LETRADO_FORM_CON", LETRADO_FORM_CON, CONST_PERSISTENT);
	REGISTER_STRING_CONSTANT("LETRADO_FORM_SUNAT", LETRADO_FORM_SUNAT, CONST_PERSISTENT);
	REGISTER_STRING_CONSTANT("LETRADO_FORM_M_CTE", LETRADO_FORM_M_CTE, CONST_PERSISTENT);
	REGISTER_STRING_CONSTANT("LETRADO_FORM_CENTS_WORDS", LETRADO_FORM_CENTS_WORDS, CONST_PERSISTENT);
	REGISTER_STRING_CONSTANT("LETRADO_FORM_BO", LETRADO_FORM_BO, CONST_PERSISTENT);
}

/* The caller supplies the ValueError entry, which must already be registered, and gets the new
   class entry back. Scripts that catch ValueError catch this class too. */
static zend_class_entry *register_class_Letrado_SpellError(zend_class_entry *class_entry_ValueError)
{
	/* ce is only a template on the stack: registration copies it, so later steps must use
	   class_entry. */
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Letrado", "SpellError", class_Letrado_SpellError_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_ValueError);

	/* A typed property without a default throws when read before it is set; this default makes it
	   readable at once. The empty string is interned, so nothing has to be freed. */
	zval property_cause_default_value;
	ZVAL_EMPTY_STRING(&property_cause_default_value);
	/* The final 1 asks for persistent memory, since the class outlives any request. sizeof counts
	   the closing NUL, so 6 - 1 gives the 5 letters. */
	zend_string *property_cause_name = zend_string_init("cause", sizeof("cause") - 1, 1);
	/* Private, so scripts go through the public method. The type mask has no null in it, so
	   assigning null is a TypeError. */
	zend_declare_typed_property(class_entry, property_cause_name, &property_cause_default_value, ZEND_ACC_PRIVATE, NULL, (zend_type) ZEND_TYPE_INIT_MASK(MAY_BE_STRING));
	/* Drops this function's own reference, which is why it follows the declaration that uses the
	   name. */
	zend_string_release(property_cause_name);

	return class_entry;
}
