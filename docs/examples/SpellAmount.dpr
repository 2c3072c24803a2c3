// SpellAmount.dpr - calling letrado from Delphi (2009 and later) and Free
// Pascal (3.0 and later): 32-bit or 64-bit Windows, and Linux.
//
// Spells the amounts given on the command line (or a cheque amount when
// there are none) with two decimal places and prints each text in UTF-8,
// one a line. An argument that is not a number, and an amount the library
// gives no text for (a null result: NaN, an infinity, 10^39 or more, or no
// memory), are reported on standard error, and the exit status is then 1.
//
//   SpellAmount 1234.56   ->   mil doscientos treinta y cuatro 56 / 100
//
// With --currency CODE first, it spells the amounts as they are typed, in
// that currency (an upper-case ISO 4217 code: MXN, USD, EUR, ...), through
// SpellMoney of letrado_money.dll (libletrado_money.so), which rounds the
// decimal text exactly and is loaded only then:
//
//   SpellAmount --currency MXN 0.285   ->   cero pesos 29/100 M.N.
//
// After the code, --upper gives upper case, --form FORM lays the text out
// by a named form (sunat for Peru, m-cte for Colombia, mx...: the library
// gives their templates) or a template such as 'SON {words} {noun}',
// through SpellMoneyForm, and
// --cheque FIRST WIDTH LINES puts it on a cheque's ruled lines, the first
// FIRST characters wide and the others WIDTH, filled with '*', through
// ChequeLines:
//
//   SpellAmount --currency PEN --upper --form sunat 118.50
//     ->   CIENTO DIECIOCHO CON 50/100 SOLES
//
// From the root of the Windows ZIP, the program going beside the DLL of
// its bitness:
//   dcc32 -Ex86 docs\examples\SpellAmount.dpr      (dcc64 -Ex64 for 64-bit)
//   fpc -Pi386 -Twin32 -FEx86 docs/examples/SpellAmount.dpr
//   fpc -Px86_64 -Twin64 -FEx64 docs/examples/SpellAmount.dpr
// and on Linux, from the root of a clone, against build/native:
//   fpc -Flbuild/native -FEbuild docs/examples/SpellAmount.dpr
program SpellAmount;

{$IFDEF FPC}
  // Delphi's dialect. string is then an AnsiString, whose code page is the
  // machine's; the text goes through UnicodeString below instead, so no
  // conversion between code pages happens anywhere.
  {$MODE DELPHI}
  {$H+}
{$ENDIF}
{$IFDEF MSWINDOWS}
  {$APPTYPE CONSOLE}
{$ENDIF}

uses
  {$IFDEF MSWINDOWS}Windows,{$ENDIF} {$IFDEF FPC}dynlibs,{$ENDIF} SysUtils;

{$IFDEF MSWINDOWS}
function TranslateNumberToWords(Amount: Double; Places: Integer): HGLOBAL;
  stdcall; external 'letrado.dll' name 'TranslateNumberToWords';
{$ELSE}
// Off Windows libletrado.so brings a stand-in for the memory calls, with
// the same names and meanings as KERNEL32's.
type
  HGLOBAL = NativeUInt;

function TranslateNumberToWords(Amount: Double; Places: Integer): HGLOBAL;
  cdecl; external 'letrado' name 'TranslateNumberToWords';
function GlobalLock(Block: HGLOBAL): Pointer; cdecl; external 'letrado';
function GlobalUnlock(Block: HGLOBAL): LongBool; cdecl; external 'letrado';
function GlobalFree(Block: HGLOBAL): HGLOBAL; cdecl; external 'letrado';
{$ENDIF}

// The money forms, found at run time, so that the program starts without
// letrado_money where it spells plain amounts only. Their blocks are freed
// with the same GlobalFree as TranslateNumberToWords's.
type
  TSpellMoney = function(Amount, Code: PAnsiChar; Options: Cardinal): HGLOBAL;
    {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  TSpellMoneyForm = function(Amount, Code: PAnsiChar; Options: Cardinal;
    Form: PAnsiChar): HGLOBAL; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  TChequeLines = function(Text: PAnsiChar; Options: Cardinal;
    FirstWidth, Width, Lines, Fill: Integer): HGLOBAL;
    {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  TNamedForm = function(Name: PAnsiChar): PAnsiChar;
    {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};

const
  MoneyLibrary = {$IFDEF MSWINDOWS}'letrado_money.dll'{$ELSE}'libletrado_money.so'{$ENDIF};
  MoneyUpper = 1;

var
  SpellMoney: TSpellMoney = nil;
  SpellMoneyForm: TSpellMoneyForm = nil;
  ChequeLines: TChequeLines = nil;
  LetradoMoneyNamedForm: TNamedForm = nil;

// True when letrado_money is loaded with the calls this run needs.
function LoadMoney(NeedForm, NeedCheque: Boolean): Boolean;
var
  Module: {$IFDEF FPC}TLibHandle{$ELSE}HMODULE{$ENDIF};
begin
  Module := LoadLibrary(MoneyLibrary);
  if Module <> 0 then
  begin
    SpellMoney := TSpellMoney(GetProcAddress(Module, 'SpellMoney'));
    SpellMoneyForm := TSpellMoneyForm(GetProcAddress(Module, 'SpellMoneyForm'));
    ChequeLines := TChequeLines(GetProcAddress(Module, 'ChequeLines'));
    LetradoMoneyNamedForm := TNamedForm(GetProcAddress(Module, 'LetradoMoneyNamedForm'));
  end;
  Result := Assigned(SpellMoney) and
    ((Assigned(SpellMoneyForm) and Assigned(LetradoMoneyNamedForm)) or not NeedForm) and
    (Assigned(ChequeLines) or not NeedCheque);
end;

// The text of a result block in Words; False for a null result (then
// nothing was allocated). The block belongs to the caller and is freed
// here with GlobalFree on every path.
function ReadBlock(Block: HGLOBAL; out Words: UnicodeString): Boolean;
var
  Text: PAnsiChar;
  I: Integer;
begin
  Words := '';
  if Block = 0 then
    Exit(False);
  try
    Text := GlobalLock(Block);
    if Text = nil then
      Exit(False);
    try
      // Latin-1: every byte the libraries write in Windows-1252 (ASCII,
      // é $E9, ó $F3, and for the money forms á í ú ñ ü and the capitals)
      // is the code point of the same number, whatever the machine's code
      // page.
      I := 0;
      while Text[I] <> #0 do
      begin
        Words := Words + WideChar(Ord(Text[I]));
        Inc(I);
      end;
      Result := True;
    finally
      GlobalUnlock(Block);
    end;
  finally
    GlobalFree(Block);
  end;
end;

// The words for Amount with Places.
function Spell(Amount: Double; Places: Integer; out Words: UnicodeString): Boolean;
begin
  Result := ReadBlock(TranslateNumberToWords(Amount, Places), Words);
end;

// How the money forms are asked for: the options, the form as given ('' for
// SpellMoney's own) and the template it names, and the cheque's lines (0
// for none).
var
  Options: Cardinal = 0;
  Form: AnsiString = '';
  Template: PAnsiChar = nil;
  FirstWidth: Integer = 0;
  Width: Integer = 0;
  Lines: Integer = 0;

// The block's text laid on the cheque's lines, in a block of its own; the
// words' block is freed. 0 when there is no text.
function LayOut(Words: HGLOBAL): HGLOBAL;
var
  Text: PAnsiChar;
begin
  Result := 0;
  try
    Text := GlobalLock(Words);
    if Text <> nil then
    try
      // Windows-1252, one byte a character: no option.
      Result := ChequeLines(Text, 0, FirstWidth, Width, Lines, Ord('*'));
    finally
      GlobalUnlock(Words);
    end;
  finally
    GlobalFree(Words);
  end;
end;

// Prints the money form of the amount text Argument in Currency.
procedure PrintMoney(const Argument, Currency: AnsiString);
var
  Block: HGLOBAL;
  Words: UnicodeString;
begin
  if Form = '' then
    Block := SpellMoney(PAnsiChar(Argument), PAnsiChar(Currency), Options)
  else
    Block := SpellMoneyForm(PAnsiChar(Argument), PAnsiChar(Currency), Options, Template);
  if (Block <> 0) and (Lines > 0) then
    Block := LayOut(Block);
  if ReadBlock(Block, Words) then
    Writeln(UTF8Encode(Words))
  else
  begin
    Writeln(ErrOutput, 'letrado gave no text for ', Argument, ' in ', Currency);
    ExitCode := 1;
  end;
end;

// A width or a count of lines, a whole number above 0; the library checks
// its bounds.
function ReadCount(const Argument: string; out Count: Integer): Boolean;
var
  Code: Integer;
begin
  Val(Argument, Count, Code);
  Result := (Code = 0) and (Count > 0);
end;

// Reads the options after --currency CODE; the index of the first amount,
// or 0 for a usage error.
function ReadMoneyOptions: Integer;
var
  I: Integer;
begin
  I := 3;
  Result := 0;
  while I <= ParamCount do
    if ParamStr(I) = '--upper' then
    begin
      Options := Options or MoneyUpper;
      Inc(I);
    end
    else if (ParamStr(I) = '--form') and (I + 1 <= ParamCount) then
    begin
      Form := AnsiString(ParamStr(I + 1));
      Inc(I, 2);
    end
    else if ParamStr(I) = '--cheque' then
    begin
      if (I + 3 > ParamCount) or not ReadCount(ParamStr(I + 1), FirstWidth) or
        not ReadCount(ParamStr(I + 2), Width) or not ReadCount(ParamStr(I + 3), Lines) then
        Exit;
      Inc(I, 4);
    end
    else
      Break;
  if I <= ParamCount then
    Result := I;
end;

procedure Print(const Argument: string);
var
  Amount: Double;
  Code: Integer;
  Words: UnicodeString;
begin
  // Val reads "." as the decimal point whatever the locale.
  Val(Argument, Amount, Code);
  if Code <> 0 then
  begin
    Writeln(ErrOutput, 'not an amount: ', Argument);
    ExitCode := 1;
  end
  else if not Spell(Amount, 2, Words) then
  begin
    Writeln(ErrOutput, 'letrado gave no text for ', Argument);
    ExitCode := 1;
  end
  else
    Writeln(UTF8Encode(Words));
end;

var
  I, First: Integer;
begin
  // The UTF-8 bytes go out as they are.
  SetTextCodePage(Output, CP_UTF8);
  if (ParamCount >= 1) and (ParamStr(1) = '--currency') then
  begin
    First := ReadMoneyOptions;
    if (ParamCount < 3) or (First = 0) then
    begin
      Writeln(ErrOutput, 'usage: SpellAmount --currency CODE [--upper] [--form FORM] ',
        '[--cheque FIRST WIDTH LINES] AMOUNT...');
      ExitCode := 1;
    end
    else if not LoadMoney(Form <> '', Lines > 0) then
    begin
      Writeln(ErrOutput, 'letrado_money could not be loaded: ', MoneyLibrary);
      ExitCode := 2;
    end
    else
    begin
      // A named form's template from the library; any other form is one.
      if Form <> '' then
      begin
        Template := LetradoMoneyNamedForm(PAnsiChar(Form));
        if Template = nil then
          Template := PAnsiChar(Form);
      end;
      for I := First to ParamCount do
        PrintMoney(AnsiString(ParamStr(I)), AnsiString(ParamStr(2)));
    end;
  end
  else if ParamCount = 0 then
    Print('123456.78')
  else
    for I := 1 to ParamCount do
      Print(ParamStr(I));
end.
