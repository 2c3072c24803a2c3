// The page: reads its state from the address, spells the amount with the
// letrado module on every change, says in plain words why an amount has
// none (once the text can no longer become one), beside the control that
// can change it and in the words' live region, draws the cheque (blank,
// saying why, when it would have no words), and writes the state back into
// the address (all of it but the payee).
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const form = $('form');
  const amount = $('amount');
  const amountMessage = $('amount-message');
  const currency = $('currency');
  const style = $('style');
  const styleExample = $('style-example');
  const currencyMessage = $('currency-message');
  const centsMessage = $('cents-message');
  const payee = $('payee');
  const fill = $('fill');
  const words = $('words');
  const refusal = $('refusal');
  const empty = $('empty');
  const copy = $('copy');
  const copied = $('copied');
  const notice = $('notice');
  const chequeBox = $('cheque');
  const chequeText = $('cheque-text');
  const chequeMessage = $('cheque-message');
  const chequeScroll = $('cheque-scroll');
  const download = $('download');
  const print = $('print');

  const NO_CURRENCY = 'none';
  // The page's names for the library's named forms, in the menu and in a
  // sentence; a form it does not name yet is offered by the library's name.
  const STYLES = {
    fraction: ['Cents as a fraction: 50/100', 'The fraction style'],
    mx: ['Mexico: 50/100 M.N.', 'Mexico’s style'],
    me: ['Mexico, foreign currency: 50/100 M.E.', 'Mexico’s style for a foreign currency'],
    con: ['With «con»: con 50/100', 'The «con» style'],
    sunat: ['Peru (SUNAT): con 50/100 soles', 'SUNAT’s style'],
    'm-cte': ['Colombia: M/CTE', 'Colombia’s style'],
    'cents-words': ['Cents in words after «con»', 'The style with cents in words'],
    bo: ['Bolivia: Son: … 51/100 Bolivianos', 'Bolivia’s style'],
  };
  // The names of currencies the browser may not name (a code newer than
  // its data).
  const CURRENCY_NAMES = { VED: 'Venezuelan Digital Bolívar' };
  // The figures as each currency's country writes them: the separator of
  // the thousands and the decimal sign. The bare number's groups take a
  // space, as the Real Academia writes them.
  const FIGURES = [
    [',', '.', ['MXN', 'USD', 'PEN', 'GBP', 'GTQ', 'DOP', 'CUP', 'NIO', 'HNL', 'PAB']],
    ['.', ',', ['EUR', 'ARS', 'COP', 'CLP', 'UYU', 'BOB', 'PYG', 'VES', 'VED']],
    ['\u00a0', ',', ['CRC']],
  ];
  const BARE_GROUPS = '\u00a0';
  // The refusals that are about the choices together, not the amount
  // alone: each is said beside the control just changed when that control
  // can end it, else beside the first of these.
  const CHOICE_CAUSES = {
    'form-cents-words': ['style', 'cents'],
    'form-currency': ['style', 'currency'],
    'fraction-without-currency': ['amount', 'currency'],
  };
  // The letter cases of the money lines besides the words as written
  // (the address's upper=1 is the last).
  const LETTER_CASES = ['capitalize', 'title', 'upper'];
  const TRUE_FLAGS = ['1', 'true'];
  const FALSE_FLAGS = ['0', 'false'];

  // Writes a message only when it changes, so that a field's hint is not
  // rewritten (and read out again) on every keystroke. `sample`, when
  // given, follows the text in Spanish.
  function showMessage(element, text, isError, sample = '') {
    const key = JSON.stringify([text, isError, sample]);
    if (element.dataset.shown === key) return;
    element.dataset.shown = key;
    element.textContent = text;
    element.classList.toggle('error', isError);
    if (sample !== '') {
      const span = document.createElement('span');
      span.lang = 'es';
      span.textContent = sample;
      element.append(span);
    }
  }

  // The text of one of the module's calls, or the SpellError it threw.
  function attempt(letrado, call) {
    try {
      return { text: call(), error: null };
    } catch (e) {
      if (e instanceof letrado.SpellError) return { text: '', error: e };
      throw e;
    }
  }

  function stop(message) {
    notice.textContent = message;
    for (const control of document.querySelectorAll('input, select, button')) control.disabled = true;
    document.body.dataset.ready = 'failed';
  }

  const missing = [window.letradoReady, window.letradoMessages, window.letradoCheque]
    .some((part) => part === undefined);
  if (missing || typeof window.letradoReady.then !== 'function') {
    stop('The speller could not be loaded, so this page cannot spell amounts. Reload the page; if that '
      + 'does not help, this browser may be blocking scripts or WebAssembly.');
    return;
  }
  window.letradoReady.then(start, function () {
    stop('The speller could not start in this browser (it needs WebAssembly), so this page cannot spell amounts.');
  });

  function start(letrado) {
    const messages = window.letradoMessages(letrado);
    const cheque = window.letradoCheque;
    const example = messages.example;
    const hint = `Digits, with a point for the decimals: ${example}`;
    const names = typeof Intl.DisplayNames === 'function' ? new Intl.DisplayNames(['en'], { type: 'currency' }) : null;
    const today = new Intl.DateTimeFormat('es', { dateStyle: 'long' }).format(new Date());
    const separators = new Map(FIGURES.flatMap(([group, point, codes]) => codes.map((code) => [code, { group, point }])));
    let committed = false;
    let addressProblems = [];
    // The control the person changed last ('amount', 'currency', 'style',
    // 'cents', 'letters'), or null for the choices the address gave.
    let lastChanged = null;
    // The amount line read back, which follows the amount and currency.
    let reader = null;

    const currencyName = (code) => {
      const name = names?.of(code);
      return name && name !== code ? name : CURRENCY_NAMES[code] ?? '';
    };
    for (const code of letrado.currencies) {
      const name = currencyName(code);
      currency.append(new Option(name === '' ? code : `${code}: ${name}`, code));
    }
    currency.append(new Option('No currency: the number alone', NO_CURRENCY));
    for (const name of Object.keys(letrado.forms)) style.append(new Option(STYLES[name]?.[0] ?? name, name));
    amount.placeholder = example;
    $('example-link').search = `?amount=${example}&currency=EUR&cents=words`;

    // The places a refusal is said beside, by control: the message's
    // element and the control that is marked invalid (none for the cents'
    // radio buttons, whose group the message describes).
    const places = {
      amount: [amountMessage, amount],
      currency: [currencyMessage, currency],
      style: [styleExample, style],
      cents: [centsMessage, null],
    };

    function readAddress() {
      const query = new URLSearchParams(window.location.search);
      const problems = [];
      const choose = (select, key, what, value = query.get(key)) => {
        if (value === null) return;
        if ([...select.options].some((option) => option.value === value)) select.value = value;
        else problems.push(`The address asks for ${what} “${value}”, which this page does not have; `
          + `it shows ${select.options[select.selectedIndex].text} instead.`);
      };
      const flag = (key, what, [onValue, offValue], set) => {
        const value = query.get(key);
        if (value === null) return;
        if (TRUE_FLAGS.includes(value) || value === onValue) set(true);
        else if (FALSE_FLAGS.includes(value) || value === offValue || value === '') set(false);
        else problems.push(`The address has ${key}=${value}, which is not a choice for ${what}; it is left off.`);
      };
      amount.value = query.get('amount') ?? '';
      choose(currency, 'currency', 'the currency');
      choose(style, 'form', 'the country style');
      flag('upper', 'capitals', [], (on) => { form.elements.letters.value = on ? 'upper' : ''; });
      const letters = query.get('letters');
      if (letters !== null) {
        if (LETTER_CASES.includes(letters)) form.elements.letters.value = letters;
        else problems.push(`The address has letters=${letters}, which is not a choice for the letters; they are left as written.`);
      }
      flag('cents', 'cents', ['words', 'figures'], (on) => { form.elements.cents.value = on ? 'words' : 'figures'; });
      const fillValue = query.get('fill');
      if (fillValue !== null) choose(fill, 'fill', 'the fill', fillValue === 'none' ? '' : fillValue);
      if (query.has('payee')) {
        problems.push('The address names a payee, which this page keeps out of addresses: type it in the cheque’s field.');
      }
      committed = amount.value !== '';
      return problems;
    }

    function writeAddress() {
      const query = new URLSearchParams();
      if (amount.value !== '') query.set('amount', amount.value);
      query.set('currency', currency.value);
      if (style.value !== '') query.set('form', style.value);
      if (form.elements.cents.value === 'words') query.set('cents', 'words');
      const letters = form.elements.letters.value;
      if (letters === 'upper') query.set('upper', '1');
      else if (letters !== '') query.set('letters', letters);
      if (fill.value !== '*') query.set('fill', fill.value === '' ? 'none' : fill.value);
      const address = `?${query}${window.location.hash}`;
      if (address !== window.location.search + window.location.hash) window.history.replaceState(null, '', address);
    }

    function options(changes = {}) {
      return {
        upper: form.elements.letters.value === 'upper',
        capitalize: form.elements.letters.value === 'capitalize',
        title: form.elements.letters.value === 'title',
        centsInWords: form.elements.cents.value === 'words',
        form: style.value === '' ? undefined : style.value,
        ...changes,
      };
    }
    const chosenCurrency = () => (currency.value === NO_CURRENCY ? '' : currency.value);

    const spelled = (text, changes) => attempt(letrado, () => letrado.spellMoney(text, chosenCurrency(), options(changes)));

    // What the messages say of the current choices.
    function choices() {
      const name = style.value;
      return {
        style: name === '' ? 'The standard style' : STYLES[name]?.[1] ?? `The style “${name}”`,
        writesCentsWords: name !== '' && letrado.forms[name].includes('{cents words}'),
        currency: chosenCurrency() === '' ? '' : currencyName(chosenCurrency()) || chosenCurrency(),
      };
    }

    // The refusal's place: the control that can end it, or null while the
    // text typed can still become an amount (or is empty).
    function placeOf(typed, error) {
      if (error === null) return null;
      const controls = CHOICE_CAUSES[error.reason];
      if (controls) return controls.includes(lastChanged) ? lastChanged : controls[0];
      const pending = error.reason === 'malformed-amount' && !committed && messages.couldBecomeAmount(typed);
      return pending ? null : 'amount';
    }

    // Beside each control: the refusal where it is said, else the amount's
    // hint and the style's example.
    function showBeside(place, said) {
      for (const [name, [element, control]] of Object.entries(places)) {
        const here = name === place;
        if (control !== null) {
          if (here) control.setAttribute('aria-invalid', 'true');
          else control.removeAttribute('aria-invalid');
        }
        if (here) showMessage(element, said, true);
        else if (name === 'amount') showMessage(element, hint, false);
        else if (name === 'style') {
          const sample = spelled(chosenCurrency() === '' ? example.split('.')[0] : example);
          showMessage(element, sample.error === null ? 'For example: ' : '', false, sample.text);
        } else showMessage(element, '', false);
      }
    }

    // The amount in figures as the words name it, grouped as the
    // currency's country writes it: the library's rounding of the cents
    // ({cents}) is checked against the browser's rounding of the same
    // decimal, and nothing is shown if they differ.
    function figures(typed) {
      const code = chosenCurrency();
      let cents = '';
      if (code !== '') {
        try {
          cents = letrado.spellMoney(typed, code, { form: '{words}|{cents}' }).split('|')[1];
        } catch (e) {
          if (!(e instanceof letrado.SpellError) || e.reason !== 'form-currency') throw e;
        }
      }
      let number;
      try {
        number = new Intl.NumberFormat('en-US', {
          minimumFractionDigits: cents.length, maximumFractionDigits: cents.length, roundingMode: 'halfExpand',
        }).format(typed);
      } catch (e) {
        return '';
      }
      const point = number.lastIndexOf('.');
      if (cents !== '' && number.slice(point + 1) !== cents) return '';
      const { group, point: decimal } = code === '' ? { group: BARE_GROUPS, point: '' } : separators.get(code);
      const written = number.replace(/[,.]/g, (sign) => (sign === ',' ? group : decimal));
      return code === '' ? written : `${code} ${written}`;
    }

    const lineOptions = (lines) => ({ firstWidth: cheque.FIRST_WIDTH, width: cheque.WIDTH, lines, fill: fill.value });

    // The cheque's lines for these words, or the cause that leaves it blank.
    function laidOut(text) {
      try {
        return { lines: letrado.chequeLines(text, lineOptions(cheque.LINES)), error: null };
      } catch (e) {
        if (!(e instanceof letrado.SpellError)) throw e;
        return { lines: [], error: e };
      }
    }

    // How many lines these words need, or 0 when more than the library
    // lays out.
    function linesNeeded(text) {
      for (let lines = cheque.LINES + 1; ; lines += 1) {
        try {
          letrado.chequeLines(text, lineOptions(lines));
          return lines;
        } catch (e) {
          if (!(e instanceof letrado.SpellError)) throw e;
          if (e.reason !== 'cheque-too-many-lines') return 0;
        }
      }
    }

    // Why the cheque is blank when the words do not fit its lines, and
    // the choice of the page's that makes them fit, if one does.
    function tooLong(typed, text) {
      const needed = linesNeeded(text);
      const note = `These words need ${needed === 0 ? 'more' : needed} lines, and the cheque has ${cheque.LINES}, `
        + 'so it is left blank.';
      const ways = [
        [{ centsInWords: false }, 'with cents as figures'],
        [{ form: undefined }, 'in the standard style'],
        [{ form: undefined, centsInWords: false }, 'in the standard style with cents as figures'],
      ];
      const current = options();
      for (const [changes, how] of ways) {
        if (Object.entries(changes).every(([key, value]) => current[key] === value)) continue;
        const other = spelled(typed, changes);
        if (other.error === null && laidOut(other.text).error === null) {
          return `${note} They fit ${how}.`;
        }
      }
      return `${note} No style of this page fits this amount on a cheque.`;
    }

    function showCheque(typed, text) {
      let lines = [];
      let note;
      if (typed === '') {
        note = 'Type an amount to fill in the cheque.';
      } else if (text === '') {
        note = 'The cheque stays blank until there are words to write on it.';
      } else if (typed.startsWith('-')) {
        note = 'A cheque pays an amount above zero, so it is left blank for this one.';
      } else {
        const result = laidOut(text);
        lines = result.lines;
        if (result.error === null) note = '';
        else if (result.error.reason === 'cheque-too-many-lines') note = tooLong(typed, text);
        else note = messages.forError(result.error);
      }
      // A cheque with figures and no words must not go out: without its
      // words it is blank, and neither downloaded nor printed.
      const picture = {
        date: today, payee: payee.value.trim(), figures: lines.length === 0 ? '' : figures(typed), words: text, lines,
      };
      chequeBox.replaceChildren(cheque.draw(picture));
      chequeText.textContent = cheque.describe(picture);
      showMessage(chequeMessage, note, lines.length === 0 && typed !== '');
      download.disabled = lines.length === 0;
      print.disabled = lines.length === 0;
      fitCheque();
    }

    // On a screen narrower than the cheque the picture keeps a readable
    // size and scrolls sideways in its box, which then takes the focus so
    // that a keyboard can scroll it too.
    function fitCheque() {
      const scrolls = chequeBox.scrollWidth > chequeBox.clientWidth;
      chequeScroll.hidden = !scrolls;
      if (scrolls) {
        chequeBox.tabIndex = 0;
        chequeBox.setAttribute('role', 'region');
        chequeBox.setAttribute('aria-labelledby', 'cheque-scroll');
      } else {
        chequeBox.removeAttribute('tabindex');
        chequeBox.removeAttribute('role');
        chequeBox.removeAttribute('aria-labelledby');
      }
    }

    function render() {
      const typed = amount.value.trim();
      const result = typed === '' ? { text: '', error: null } : spelled(typed);
      const place = placeOf(typed, result.error);
      const said = place === null ? '' : messages.forError(result.error, choices());
      showBeside(place, said);
      // The live region changes only when what it says does, so that each
      // new text, or each refusal, is announced once.
      if (words.textContent !== result.text) words.textContent = result.text;
      if (refusal.textContent !== said) refusal.textContent = said;
      empty.hidden = result.text !== '' || said !== '';
      copy.hidden = result.text === '';
      copied.textContent = '';
      showCheque(typed, result.text);
      reader?.render();
      const problems = addressProblems.join(' ');
      if (notice.textContent !== problems) notice.textContent = problems;
      writeAddress();
    }

    function changed(event) {
      addressProblems = [];
      const name = event?.target?.name;
      if (name === 'form') lastChanged = 'style';
      else if (['amount', 'currency', 'cents', 'letters'].includes(name)) lastChanged = name;
      render();
    }

    function copyWords() {
      const text = words.textContent;
      const done = () => { copied.textContent = 'Copied.'; };
      const failed = () => { copied.textContent = 'Could not copy: select the words and copy them yourself.'; };
      if (navigator.clipboard && window.isSecureContext) {
        navigator.clipboard.writeText(text).then(done, () => (copyBySelection(text) ? done() : failed()));
      } else if (copyBySelection(text)) {
        done();
      } else {
        failed();
      }
    }

    // For pages where the clipboard API is not offered (a page opened from
    // its file).
    function copyBySelection(text) {
      const area = document.createElement('textarea');
      area.value = text;
      area.setAttribute('readonly', '');
      area.style.position = 'fixed';
      area.style.opacity = '0';
      document.body.appendChild(area);
      area.select();
      let ok = false;
      try { ok = document.execCommand('copy'); } catch (e) { ok = false; }
      area.remove();
      copy.focus();
      return ok;
    }

    function downloadCheque() {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(cheque.file(chequeBox.querySelector('svg')));
      link.download = 'cheque.svg';
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }

    addressProblems = readAddress();
    form.addEventListener('submit', (e) => {
      e.preventDefault();
      committed = true;
      changed();
    });
    amount.addEventListener('input', () => { committed = false; });
    amount.addEventListener('blur', () => {
      if (committed) return;
      committed = true;
      render();
    });
    form.addEventListener('input', changed);
    form.addEventListener('change', changed);
    payee.addEventListener('input', changed);
    fill.addEventListener('change', changed);
    copy.addEventListener('click', copyWords);
    download.addEventListener('click', downloadCheque);
    print.addEventListener('click', () => window.print());
    new ResizeObserver(fitCheque).observe(chequeBox);
    reader = startReader(letrado, messages, { typed: () => amount.value.trim(), currency: chosenCurrency, currencyName, figures });
    render();
    startNumbers(letrado, messages);
    document.body.dataset.ready = 'true';
  }

  // The amount line read back: what amount it says in the currency chosen
  // above, and whether that is the amount typed above. `money` gives the
  // money part's state: the text typed, the currency's code ('' for
  // none) and name, and the figures of an amount as the cheque writes
  // them.
  function startReader(letrado, messages, money) {
    const written = $('written');
    const writtenMessage = $('written-message');
    const result = $('read-result');

    function render() {
      const text = written.value.trim();
      const code = money.currency();
      const name = code === '' ? 'a bare number' : `${money.currencyName(code) || code} (${code})`;
      showMessage(writtenMessage, `Paste the amount line of a cheque or an invoice: it is read as ${name}, the currency `
        + 'chosen above.', false);
      let said = '';
      let isError = false;
      if (text !== '') {
        const read = attempt(letrado, () => letrado.readMoney(text, code));
        if (read.error !== null) {
          said = messages.forReading(read.error, text, { currency: name });
          isError = true;
        } else {
          said = `It says ${money.figures(read.text) || read.text}`;
          const typed = money.typed();
          const check = typed === '' ? null : attempt(letrado, () => letrado.checkMoney(typed, code, text));
          if (check === null || check.error !== null) {
            said += '.';
          } else if (check.text) {
            said += ', the amount typed above.';
          } else {
            said += `, and the figures typed above say ${money.figures(typed) || typed}: they differ.`;
            isError = true;
          }
        }
      }
      if (text !== '' && isError) written.setAttribute('aria-invalid', 'true');
      else written.removeAttribute('aria-invalid');
      showMessage(result, said, isError);
    }

    written.addEventListener('input', render);
    return { render };
  }

  // Plain numbers, ordinals and dates in words, each with the options its
  // call takes.
  function startNumbers(letrado, messages) {
    const numbersForm = $('numbers-form');
    const figure = $('figure');
    const figureLabel = $('figure-label');
    const figureMessage = $('figure-message');
    const figureField = $('figure-field');
    const dateField = $('date-field');
    const date = $('date');
    const dateMessage = $('date-message');
    const agreement = $('agreement');
    const pointChoice = $('point-choice');
    const dateStyle = $('date-style');
    const numberWords = $('number-words');
    const numberRefusal = $('number-refusal');
    const kinds = {
      number: { label: 'Number', inputmode: 'decimal', example: messages.numberExample },
      ordinal: { label: 'Ordinal', inputmode: 'numeric', example: messages.ordinalExample },
    };
    let committed = false;

    function options(kind) {
      const chosen = numbersForm.elements;
      const letters = chosen.letters.value;
      const cases = letters === '' ? {} : { [letters]: true };
      if (kind === 'date') {
        const style = chosen.dateStyle.value;
        return { ...cases, ...(style === 'plain' ? {} : { [style]: true }) };
      }
      const agreeing = { ...cases, feminine: chosen.gender.value === 'feminine', apocope: chosen.apocope.checked };
      return kind === 'number' ? { ...agreeing, decimalPoint: chosen.point.value === 'punto' } : agreeing;
    }

    function render() {
      const kind = numbersForm.elements.kind.value;
      const isDate = kind === 'date';
      figureField.hidden = isDate;
      dateField.hidden = !isDate;
      agreement.hidden = isDate;
      pointChoice.hidden = kind !== 'number';
      dateStyle.hidden = !isDate;
      let typed;
      let result;
      let field;
      let message;
      if (isDate) {
        typed = date.value;
        field = date;
        message = dateMessage;
        result = typed === '' ? { text: '', error: null } : attempt(letrado, () => letrado.spellDate(typed, options(kind)));
        showMessage(dateMessage, '', false);
      } else {
        const { label, inputmode, example } = kinds[kind];
        figureLabel.textContent = label;
        figure.inputMode = inputmode;
        figure.placeholder = example;
        typed = figure.value.trim();
        field = figure;
        message = figureMessage;
        const call = kind === 'number' ? letrado.spellNumber : letrado.spellOrdinal;
        result = typed === '' ? { text: '', error: null } : attempt(letrado, () => call(typed, options(kind)));
      }
      const pending = result.error !== null && !isDate && !committed && result.error.reason === 'malformed-amount'
        && messages.couldBecomeNumber(kind, typed);
      const said = result.error === null || pending ? '' : messages.forNumber(kind, result.error);
      for (const other of [figure, date]) {
        if (other === field && said !== '') other.setAttribute('aria-invalid', 'true');
        else other.removeAttribute('aria-invalid');
      }
      if (said !== '') showMessage(message, said, true);
      else if (!isDate) showMessage(message, messages.numberHint(kind), false);
      if (numberWords.textContent !== result.text) numberWords.textContent = result.text;
      if (numberRefusal.textContent !== said) numberRefusal.textContent = said;
    }

    numbersForm.addEventListener('submit', (e) => {
      e.preventDefault();
      committed = true;
      render();
    });
    figure.addEventListener('input', () => { committed = false; });
    figure.addEventListener('blur', () => {
      committed = true;
      render();
    });
    numbersForm.addEventListener('input', render);
    numbersForm.addEventListener('change', render);
    render();
  }
})();
