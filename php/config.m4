dnl The letrado extension, linked with the library's static archive so that
dnl the one letrado.so is all a server needs.
dnl
dnl   phpize && ./configure [--with-letrado-archive=FILE]
dnl
dnl It is on by default, as PHP's extension installers (PIE, from the
dnl composer.json at the root) expect of an extension built with phpize.
dnl
dnl Without --with-letrado-archive, the archive is built from the sources
dnl around php/ with scripts/build-static-library.sh, into build/ at the
dnl root (never below php/, whose `make clean` deletes every .a): by
dnl configure, and again by every make, which links the module anew only
dnl when a library source changed.

PHP_ARG_ENABLE([letrado],
  [whether to enable the letrado extension],
  [AS_HELP_STRING([--disable-letrado], [Leave out the letrado extension (amounts in Spanish words)])],
  [yes])

PHP_ARG_WITH([letrado-archive],
  [the letrado static archive],
  [AS_HELP_STRING([--with-letrado-archive=FILE],
    [libletrado_static.a to link (default: built from the sources around php/)])],
  [no], [no])

PHP_ARG_ENABLE([letrado-werror],
  [whether to stop the letrado extension's build at a warning],
  [AS_HELP_STRING([--enable-letrado-werror], [Warnings are errors (the project's own tests)])],
  [no], [no])

if test "$PHP_LETRADO" != "no"; then
  letrado_root=`cd "$abs_srcdir/.." && pwd`
  LETRADO_ARCHIVE_BUILD=
  if test "$PHP_LETRADO_ARCHIVE" = "no" || test "$PHP_LETRADO_ARCHIVE" = "yes"; then
    AC_MSG_NOTICE([building the letrado static archive])
    PHP_LETRADO_ARCHIVE=`"$letrado_root/scripts/build-static-library.sh"` ||
      AC_MSG_ERROR([scripts/build-static-library.sh failed])
    LETRADO_ARCHIVE_BUILD="$letrado_root/scripts/build-static-library.sh"
  fi
  if test ! -f "$PHP_LETRADO_ARCHIVE"; then
    AC_MSG_ERROR([no letrado static archive at $PHP_LETRADO_ARCHIVE])
  fi

  dnl gen_stub.php, which make runs when letrado.stub.php is newer than
  dnl letrado_arginfo.h, downloads a PHP parser into build/PHP-Parser-VERSION
  dnl unless one is there: Debian's php-parser is pointed at instead.
  letrado_parser_version=`sed -n 's/^ *\$version = "\(@<:@0-9.@:>@*\)";$/\1/p' "$abs_srcdir/build/gen_stub.php" 2>/dev/null`
  if test -n "$letrado_parser_version" && test -d /usr/share/php/PhpParser; then
    mkdir -p "$abs_srcdir/build/PHP-Parser-$letrado_parser_version/lib"
    ln -sfn /usr/share/php/PhpParser "$abs_srcdir/build/PHP-Parser-$letrado_parser_version/lib/PhpParser"
  fi

  PHP_ADD_INCLUDE([$letrado_root/include])
  dnl The archive's C++ needs its runtime; --exclude-libs keeps the
  dnl library's own symbols (SpellMoney, the stand-in GlobalAlloc, ...) out
  dnl of the module's exports, so that they cannot clash with another
  dnl module's copy in the same process.
  dnl -fno-lto: the archive's objects carry machine code beside GCC's
  dnl link-time form, and the module links the machine code as the
  dnl library's own build compiled it, rather than compiling the library
  dnl again at this link with that build's flags (-Wc, since libtool
  dnl passes only the flags it knows to the link).
  LETRADO_SHARED_LIBADD="$PHP_LETRADO_ARCHIVE -lstdc++ -Wl,--exclude-libs,ALL -Wc,-fno-lto"
  PHP_SUBST(LETRADO_SHARED_LIBADD)
  dnl The module is linked again whenever the archive changes; Makefile.frag
  dnl brings a built archive up to date first.
  LETRADO_SHARED_DEPENDENCIES="$PHP_LETRADO_ARCHIVE"
  PHP_SUBST(LETRADO_SHARED_DEPENDENCIES)
  PHP_SUBST(LETRADO_ARCHIVE_BUILD)
  dnl PHP's own macros (PHP_FUNCTION, PHP_MINIT) name parameters that an
  dnl extension need not use. A user's compiler, newer than ours, may warn
  dnl of what ours does not: only the project's tests make warnings errors.
  letrado_werror=
  if test "$PHP_LETRADO_WERROR" = "yes"; then
    letrado_werror=-Werror
  fi
  PHP_NEW_EXTENSION(letrado, letrado.c, $ext_shared,, [-Wall -Wextra -Wno-unused-parameter $letrado_werror])
  PHP_ADD_MAKEFILE_FRAGMENT
fi
