// The page: reads its state from the address, spells the amount with the
// letrado module on every change, says in plain words why an amount has
// none (once the text can no longer become one), draws the cheque, and
// writes the state back into the address.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const form = $('form');
  const amount = $('amount');
  const amountMessage = $('amount-message');
  const currency = $('currency');
  const style = $('style');
  const styleExample = $('style-example');
  const upper = $('upper');
  const payee = $('payee');
  const fill = $('fill');
  const words = $('words');
  const copy = $('copy');
  const copied = $('copied');
  const notice = $('notice');
  const chequeBox = $('cheque');
  const chequeText = $('cheque-text');
  const chequeMessage = $('cheque-message');
  const download = $('download');
  const print = $('print');

  const HINT = 'Digits, with a point for the decimals: 1500 or -0.25';
  const NO_CURRENCY = 'none';
  // The page's names for the library's named forms; a form it does not
  // name yet is offered by the library's name.
  const STYLE_NAMES = {
    fraction: 'Cents as a fraction: 50/100',
    mx: 'Mexico: 50/100 M.N.',
    me: 'Mexico, foreign currency: 50/100 M.E.',
    con: 'With «con»: con 50/100',
    sunat: 'Peru (SUNAT): con 50/100 soles',
    'm-cte': 'Colombia: M/CTE',
    'cents-words': 'Cents in words after «con»',
  };
  const TRUE_FLAGS = ['1', 'true'];
  const FALSE_FLAGS = ['0', 'false'];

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
    const names = typeof Intl.DisplayNames === 'function' ? new Intl.DisplayNames(['en'], { type: 'currency' }) : null;
    const today = new Intl.DateTimeFormat('es', { dateStyle: 'long' }).format(new Date());
    let committed = false;
    let addressProblems = [];

    for (const code of letrado.currencies) {
      const name = names?.of(code);
      currency.append(new Option(name && name !== code ? `${code}: ${name}` : code, code));
    }
    currency.append(new Option('No currency: the number alone', NO_CURRENCY));
    for (const name of Object.keys(letrado.forms)) style.append(new Option(STYLE_NAMES[name] ?? name, name));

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
      flag('upper', 'capitals', [], (on) => { upper.checked = on; });
      flag('cents', 'cents', ['words', 'figures'], (on) => { form.elements.cents.value = on ? 'words' : 'figures'; });
      const fillValue = query.get('fill');
      if (fillValue !== null) choose(fill, 'fill', 'the fill', fillValue === 'none' ? '' : fillValue);
      payee.value = query.get('payee') ?? '';
      committed = amount.value !== '';
      return problems;
    }

    function writeAddress() {
      const query = new URLSearchParams();
      if (amount.value !== '') query.set('amount', amount.value);
      query.set('currency', currency.value);
      if (style.value !== '') query.set('form', style.value);
      if (form.elements.cents.value === 'words') query.set('cents', 'words');
      if (upper.checked) query.set('upper', '1');
      if (fill.value !== '*') query.set('fill', fill.value === '' ? 'none' : fill.value);
      if (payee.value !== '') query.set('payee', payee.value);
      const address = `?${query}${window.location.hash}`;
      if (address !== window.location.search + window.location.hash) window.history.replaceState(null, '', address);
    }

    function options() {
      return {
        upper: upper.checked,
        centsInWords: form.elements.cents.value === 'words',
        form: style.value === '' ? undefined : style.value,
      };
    }
    const chosenCurrency = () => (currency.value === NO_CURRENCY ? '' : currency.value);

    function spelled(text) {
      try {
        return { text: letrado.spellMoney(text, chosenCurrency(), options()), error: null };
      } catch (e) {
        if (e instanceof letrado.SpellError) return { text: '', error: e };
        throw e;
      }
    }

    // A cause about the chosen style, not the amount: shown beside the
    // style, with the style's example.
    const styleCause = (error) => error !== null && error.reason.startsWith('form-');

    function showMessage(element, text, isError) {
      element.textContent = text;
      element.classList.toggle('error', isError);
    }

    function showStyle() {
      const example = spelled(chosenCurrency() === '' ? '1500' : '1500.50');
      if (styleCause(example.error)) style.setAttribute('aria-invalid', 'true');
      else style.removeAttribute('aria-invalid');
      if (example.error !== null) {
        showMessage(styleExample, styleCause(example.error) ? messages.forError(example.error) : '', styleCause(example.error));
        return;
      }
      showMessage(styleExample, 'For example: ', false);
      const sample = document.createElement('span');
      sample.lang = 'es';
      sample.textContent = example.text;
      styleExample.append(sample);
    }

    function showAmount(typed, result) {
      const amountError = result.error !== null && !styleCause(result.error);
      const pending = amountError && result.error.reason === 'malformed-amount' && !committed
        && messages.couldBecomeAmount(typed);
      const invalid = amountError && !pending;
      if (invalid) amount.setAttribute('aria-invalid', 'true');
      else amount.removeAttribute('aria-invalid');
      showMessage(amountMessage, invalid ? messages.forError(result.error) : HINT, invalid);
    }

    // The amount in figures as the words name it: the library's rounding
    // of the cents ({cents}) is checked against the browser's rounding of
    // the same decimal, and nothing is shown if they differ.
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
      return code === '' ? number : `${code} ${number}`;
    }

    function showCheque(text, typed) {
      let lines = [];
      let note = '';
      if (text !== '') {
        try {
          lines = letrado.chequeLines(text, {
            firstWidth: cheque.FIRST_WIDTH, width: cheque.WIDTH, lines: cheque.LINES, fill: fill.value,
          });
        } catch (e) {
          if (!(e instanceof letrado.SpellError)) throw e;
          note = e.reason === 'cheque-too-many-lines'
            ? 'These words need more than the cheque’s two lines, so the cheque is left blank.'
            : messages.forError(e);
        }
      }
      const picture = { date: today, payee: payee.value.trim(), figures: text === '' ? '' : figures(typed), words: text, lines };
      chequeBox.replaceChildren(cheque.draw(picture));
      chequeText.textContent = cheque.describe(picture);
      showMessage(chequeMessage, note, note !== '');
    }

    function render() {
      const typed = amount.value.trim();
      const result = typed === '' ? { text: '', error: null } : spelled(typed);
      showStyle();
      showAmount(typed, result);
      // The live region keeps its node and changes only when the words do,
      // so that each new text is announced once.
      if (words.textContent !== result.text) words.textContent = result.text;
      copy.hidden = result.text === '';
      copied.textContent = '';
      showCheque(result.text, typed);
      notice.textContent = addressProblems.join(' ');
      writeAddress();
    }

    function changed() {
      addressProblems = [];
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
    render();
    document.body.dataset.ready = 'true';
  }
})();
