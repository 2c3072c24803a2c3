// The page: reads the form (or, first, the address's query string), spells
// the amount with the letrado module on every change, and copies the words.
'use strict';

(function () {
  const form = document.getElementById('form');
  const amount = document.getElementById('amount');
  const choice = document.getElementById('form-choice');
  const upper = document.getElementById('upper');
  const cents = document.getElementById('cents');
  const moneyOptions = document.getElementById('money-options');
  const places = document.getElementById('places');
  const words = document.getElementById('words');
  const error = document.getElementById('error');
  const copy = document.getElementById('copy');
  const copied = document.getElementById('copied');

  // The core takes a double: plain decimal or exponent notation, nothing
  // Number() would also take (blank, hex, "Infinity").
  const DOUBLE_TEXT = /^-?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$/;

  function fromQuery() {
    const query = new URLSearchParams(window.location.search);
    if (query.has('amount')) amount.value = query.get('amount');
    if (query.has('form')) choice.value = query.get('form');
    if (choice.selectedIndex < 0) choice.selectedIndex = 0;
    upper.checked = query.get('upper') === '1';
    cents.checked = query.get('cents') === '1';
    if (query.has('places')) places.value = query.get('places');
  }

  function showForm() {
    const core = choice.value === 'core';
    moneyOptions.disabled = core;
    places.disabled = !core;
  }

  function show(text, message) {
    words.textContent = text;
    error.textContent = message;
    copy.disabled = text === '';
    copied.textContent = '';
  }

  function render(letrado) {
    showForm();
    const typed = amount.value.trim();
    if (typed === '') return show('', '');
    try {
      if (choice.value === 'core') {
        if (!DOUBLE_TEXT.test(typed)) return show('', 'Not a number: ' + typed);
        const count = Number(places.value);
        if (places.value === '' || !Number.isInteger(count)) return show('', 'Places: a whole number from 0 to 20.');
        return show(letrado.spell(Number(typed), count), '');
      }
      const currency = choice.value === 'bare' ? '' : choice.value;
      return show(letrado.spellMoney(typed, currency, { upper: upper.checked, centsInWords: cents.checked }), '');
    } catch (e) {
      if (e instanceof letrado.SpellError) return show('', 'No words for this amount: ' + e.message.replace(/^.* has no words: /, ''));
      throw e;
    }
  }

  function copyWords() {
    const text = words.textContent;
    const done = function () { copied.textContent = 'Copied.'; };
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(text).then(done, function () { copyBySelection(text) && done(); });
    } else if (copyBySelection(text)) {
      done();
    }
  }

  // For pages where the clipboard API is not offered.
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

  fromQuery();
  showForm();
  form.addEventListener('submit', function (e) { e.preventDefault(); });
  window.letradoReady.then(function (letrado) {
    form.addEventListener('input', function () { render(letrado); });
    form.addEventListener('change', function () { render(letrado); });
    copy.addEventListener('click', copyWords);
    render(letrado);
    document.body.dataset.ready = 'true';
  }, function (e) {
    show('', 'The letrado module did not load: ' + e.message);
  });
})();
