// The vault's figures in any engine: one script, run by Chromium and WebKitGTK alike in the vault probe page (the
// rounds themselves are the page's, see e2e/probes/interleaved-rounds.ts), and one table that prints them side
// by side with the engines' ratio. WebKitGTK's clock in a page ticks in whole milliseconds, so its small figures
// (the chunk floor) are coarse. Node only.
import type { VaultProbe } from '../e2e/probes/vault-probe';
import { median } from './median';
import type { EngineRun } from './webkit-runner';

export const SAVE_ROUNDS = 15;
export const UNLOCK_ROUNDS = 7;

// The save rounds first: the unlock rounds replace the stored vault. Then the steps each path is made of.
const VAULT_SCRIPT = `
const probe = globalThis.vaultProbe;
const save = await probe.benchRounds(${SAVE_ROUNDS});
const unlock = await probe.benchUnlockRounds(${UNLOCK_ROUNDS});
const parts = {
  save: await probe.benchParts(),
  'audio put': await probe.benchAudioParts(),
  unlock: await probe.benchUnlockParts(),
};
return { save, unlock, parts };`;

export interface VaultRounds {
  save: Awaited<ReturnType<VaultProbe['benchRounds']>>;
  unlock: Awaited<ReturnType<VaultProbe['benchUnlockRounds']>>;
  /** Each path's steps by name, means in milliseconds. */
  parts: Record<string, Record<string, number>>;
}

export const measureVault = async (run: EngineRun): Promise<VaultRounds> =>
  (await run(VAULT_SCRIPT)) as VaultRounds;

interface Row {
  label: string;
  /** A time in milliseconds, or a ratio within one engine. */
  unit: 'ms' | '×';
  value(rounds: VaultRounds): number;
}

const save = (step: keyof VaultRounds['save']['times']) => (rounds: VaultRounds) =>
  median(rounds.save.times[step]);
const unlock = (step: keyof VaultRounds['unlock']['times']) => (rounds: VaultRounds) =>
  median(rounds.unlock.times[step]);
const ratio =
  (over: (rounds: VaultRounds) => number, under: (rounds: VaultRounds) => number) =>
  (rounds: VaultRounds) =>
    over(rounds) / under(rounds);

const ROWS: readonly Row[] = [
  { label: 'save floor: JSON, one seal, one put', unit: 'ms', value: save('floor') },
  { label: 'commit of one rename', unit: 'ms', value: save('commit') },
  { label: '  commit ÷ its floor', unit: '×', value: ratio(save('commit'), save('floor')) },
  { label: 'audio chunk put beside 20,000 entries', unit: 'ms', value: save('put') },
  { label: 'chunk floor: one seal, one put', unit: 'ms', value: save('chunkFloor') },
  { label: '  put ÷ chunk floor', unit: '×', value: ratio(save('put'), save('chunkFloor')) },
  { label: 'chunk commit floor: index + chunk', unit: 'ms', value: save('commitFloor') },
  {
    label: '  put ÷ chunk commit floor',
    unit: '×',
    value: ratio(save('put'), save('commitFloor')),
  },
  { label: 'PBKDF2 floor (600,000 iterations)', unit: 'ms', value: unlock('floor') },
  { label: 'unlock in the page (read to valid)', unit: 'ms', value: unlock('unlock') },
  {
    label: '  beyond the PBKDF2 floor',
    unit: 'ms',
    value: (rounds) => unlock('unlock')(rounds) - unlock('floor')(rounds),
  },
];

/** An engine's figures, or why it has none. */
export interface EngineColumn {
  engine: string;
  rounds: VaultRounds | { missing: string };
}

const measured = (column: EngineColumn): VaultRounds | null =>
  'missing' in column.rounds ? null : column.rounds;

const figure = (value: number, unit: Row['unit']): string =>
  unit === 'ms' ? `${value.toFixed(1)} ms` : `${value.toFixed(2)}×`;

/** The steps of each path as rows, named as the first measured engine names them. */
function partRows(rounds: VaultRounds): Row[] {
  return Object.entries(rounds.parts).flatMap(([path, steps]) =>
    Object.keys(steps).map((step) => ({
      label: `${path}: ${step}`,
      unit: 'ms' as const,
      value: (other: VaultRounds) => other.parts[path]?.[step] ?? NaN,
    })),
  );
}

/** Rows of figures, one column per engine, and with two engines measured the second's times over the first's. */
function renderRows(rows: readonly Row[], columns: readonly EngineColumn[]): string[] {
  const both = columns.length === 2 && columns.every((column) => measured(column) !== null);
  const header = [
    '',
    ...columns.map((column) => column.engine),
    ...(both ? [`${columns[1]!.engine} ÷ ${columns[0]!.engine}`] : []),
  ];
  const lines = rows.map((row) => {
    const values = columns.map((column) => {
      const rounds = measured(column);
      return rounds ? row.value(rounds) : null;
    });
    const cells = values.map((value) => (value === null ? '–' : figure(value, row.unit)));
    if (both) cells.push(row.unit === 'ms' ? `${(values[1]! / values[0]!).toFixed(2)}×` : '');
    return [row.label, ...cells];
  });
  const table = [header, ...lines];
  const widths = header.map((_, at) => Math.max(...table.map((line) => line[at]!.length)));
  return table.map(
    (line) =>
      '  ' +
      line
        .map((cell, at) => (at === 0 ? cell.padEnd(widths[at]!) : cell.padStart(widths[at]!)))
        .join('  ')
        .trimEnd(),
  );
}

/**
 * The figures of every engine side by side, then the steps each path is made of; with two engines measured, a
 * last column of the second's times over the first's (above 1: the second is slower).
 */
export function vaultTable(columns: readonly EngineColumn[]): string {
  const sized = columns.map(measured).find((rounds) => rounds != null);
  if (!sized) {
    return [
      'Vault: no engine measured',
      ...columns.map(
        (column) =>
          `  ${column.engine}: ${'missing' in column.rounds ? column.rounds.missing : ''}`,
      ),
    ].join('\n');
  }
  const missing = columns.flatMap((column) =>
    'missing' in column.rounds ? [`  ${column.engine} not measured: ${column.rounds.missing}`] : [],
  );
  return [
    `Vault of ${sized.save.records} records, ${(sized.save.jsonBytes / 1048576).toFixed(2)} MiB of JSON, ` +
      `in the page (medians of ${SAVE_ROUNDS} rounds, unlock ${UNLOCK_ROUNDS})`,
    ...renderRows(ROWS, columns),
    'Their steps, in the page (means of 5 after a warm-up)',
    ...renderRows(partRows(sized), columns),
    ...missing,
  ].join('\n');
}
