// letrado/inline: the package's functions from its CommonJS entry, which
// holds the module with its .wasm inside it and compiles it as it loads.
// Node's `import 'letrado'` comes here, and so can a bundler that is not
// to copy letrado.wasm as an asset (import from 'letrado/inline').
import letrado from './index.cjs';

export const {
  spell, spellMoney, chequeLines, spellNumber, spellOrdinal, spellDate, readMoney, checkMoney, currencies, forms,
  SpellError,
} = letrado;
