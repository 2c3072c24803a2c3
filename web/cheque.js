// The cheque's picture: an SVG drawn from the date, the payee, the amount
// in figures and the amount in words as chequeLines laid it out on the
// cheque's two ruled lines, the first after «La cantidad de», and so
// shorter. Every colour and font is an attribute of the SVG, so that the
// downloaded file looks as the page shows it. The lines are set in a
// monospaced face and stretched to the ruled line (textLength), so that a
// line of `width` characters fills it whatever face the reader has.
'use strict';

window.letradoCheque = (function () {
  const SVG = 'http://www.w3.org/2000/svg';
  const FIRST_WIDTH = 64;
  const WIDTH = 84;
  const LINES = 2;
  // The ruled lines' ends, in the picture's units.
  const LEFT = 28;
  const RIGHT = 692;
  const FIRST_LEFT = 164;
  const MONO = "'DejaVu Sans Mono', Menlo, Consolas, 'Liberation Mono', monospace";
  const SANS = "'DejaVu Sans', Arial, Helvetica, sans-serif";
  const INK = '#1b1b1b';
  const PRINTED = '#3d4a5c';

  function node(name, attributes, text) {
    const element = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
    if (text !== undefined) element.textContent = text;
    return element;
  }

  // Text stretched or squeezed to `length` units when it is longer, or
  // always when `exact` (the filled lines).
  function fitted(attributes, text, length, exact, perCharacter) {
    const wanted = [...text].length * perCharacter;
    const extra = exact || wanted > length ? { textLength: length, lengthAdjust: 'spacingAndGlyphs' } : {};
    return node('text', { ...attributes, ...extra }, text);
  }

  // The picture for { date, payee, figures, words, lines } (lines: the
  // words' lines, [] when there are none to show).
  function draw(cheque) {
    const svg = node('svg', {
      xmlns: SVG, viewBox: '0 0 720 300', width: 720, height: 300, role: 'img',
      'aria-labelledby': 'cheque-title', 'aria-describedby': 'cheque-text', 'data-first-width': FIRST_WIDTH, 'data-width': WIDTH,
      'data-lines': LINES, lang: 'es',
    });
    svg.append(node('title', { id: 'cheque-title' }, 'Cheque'));
    svg.append(node('rect', { x: 1, y: 1, width: 718, height: 298, rx: 12, fill: '#f6f3e4', stroke: '#8a8470', 'stroke-width': 2 }));
    // The bank's band: rounded with the paper at the top only.
    svg.append(node('path', { d: 'M2 58V13A11 11 0 0 1 13 2H707A11 11 0 0 1 718 13V58Z', fill: '#dfe7f1' }));
    const label = { 'font-family': SANS, 'font-size': 14, fill: PRINTED };
    svg.append(node('text', { ...label, x: LEFT, y: 37, 'font-size': 20, 'font-weight': 'bold' }, 'Banco de Ejemplo'));
    svg.append(node('text', { ...label, x: RIGHT, y: 37, 'text-anchor': 'end', fill: INK }, cheque.date));

    const rule = (x1, y, x2) => node('line', { x1, y1: y, x2, y2: y, stroke: '#6f6a58', 'stroke-width': 1 });
    svg.append(node('text', { ...label, x: LEFT, y: 112 }, 'Páguese a la orden de'));
    svg.append(rule(190, 116, 500));
    svg.append(fitted({ x: 194, y: 110, 'font-family': SANS, 'font-size': 16, fill: INK }, cheque.payee, 300, false, 9));
    svg.append(node('rect', { x: 516, y: 86, width: 176, height: 38, rx: 4, fill: '#ffffff', stroke: '#6f6a58' }));
    svg.append(fitted({ x: 684, y: 112, 'text-anchor': 'end', 'font-family': MONO, 'font-size': 16, 'font-weight': 'bold', fill: INK },
      cheque.figures, 160, false, 9.6));

    svg.append(node('text', { ...label, x: LEFT, y: 166 }, 'La cantidad de'));
    svg.append(rule(FIRST_LEFT - 4, 170, RIGHT));
    svg.append(rule(LEFT, 212, RIGHT));
    const words = { 'font-family': MONO, 'font-size': 13, fill: INK, class: 'cheque-line' };
    const [first = '', second = ''] = cheque.lines;
    if (first !== '') svg.append(fitted({ ...words, x: FIRST_LEFT, y: 164 }, first, RIGHT - FIRST_LEFT, true, 7.8));
    if (second !== '') svg.append(fitted({ ...words, x: LEFT, y: 206 }, second, RIGHT - LEFT, true, 7.8));

    svg.append(rule(460, 262, RIGHT));
    svg.append(node('text', { ...label, x: 576, y: 282, 'text-anchor': 'middle', 'font-size': 12 }, 'Firma'));
    return svg;
  }

  // The same, as the text a screen reader reads: the words without the
  // fill, which would be read out a character at a time.
  function describe(cheque) {
    const sentence = (text) => (text.endsWith('.') ? text : `${text}.`);
    return [`Cheque del Banco de Ejemplo, ${cheque.date}`,
      `Páguese a la orden de ${cheque.payee || '(en blanco)'}`,
      `Importe: ${cheque.figures || '(en blanco)'}`,
      `La cantidad de ${cheque.lines.length ? cheque.words : '(en blanco)'}`].map(sentence).join(' ');
  }

  // The picture as a file of its own, without the page's description of it.
  function file(svg) {
    const copy = svg.cloneNode(true);
    copy.removeAttribute('aria-describedby');
    return new Blob(['<?xml version="1.0" encoding="UTF-8"?>\n', new XMLSerializer().serializeToString(copy)],
      { type: 'image/svg+xml' });
  }

  return { FIRST_WIDTH, WIDTH, LINES, draw, describe, file };
})();
