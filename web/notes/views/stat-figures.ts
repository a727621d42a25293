import type { StatPart } from '../../records/index';

// The figures of a type's stat line: what features return as stat parts, read defensively (a part without a label
// or value is left out), with the meter's level.

export type MeterLevel = 'normal' | 'warning' | 'critical';

export interface StatFigure {
  readonly label: string;
  readonly value: string;
  readonly sub?: string;
  /** The share the meter shows, 1 being full; absent when the figure has no meter. */
  readonly meter?: number;
  readonly level: MeterLevel;
}

const WARNING_FROM = 0.8;
const CRITICAL_FROM = 1;

export function meterLevel(share: number | undefined): MeterLevel {
  if (share === undefined) return 'normal';
  if (share >= CRITICAL_FROM) return 'critical';
  if (share >= WARNING_FROM) return 'warning';
  return 'normal';
}

function text(value: unknown): string | undefined {
  if (typeof value === 'string') return value.trim() === '' ? undefined : value;
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  return undefined;
}

export function statFigures(parts: readonly StatPart[]): StatFigure[] {
  const figures: StatFigure[] = [];
  for (const part of parts) {
    const label = text(part['label']);
    const value = text(part['value']);
    if (label === undefined || value === undefined) continue;
    const sub = text(part['sub']);
    const raw = part['meter'];
    const meter = typeof raw === 'number' && Number.isFinite(raw) && raw >= 0 ? raw : undefined;
    figures.push({
      label,
      value,
      ...(sub !== undefined ? { sub } : {}),
      ...(meter !== undefined ? { meter } : {}),
      level: meterLevel(meter),
    });
  }
  return figures;
}
