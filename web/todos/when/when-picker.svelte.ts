import type { WorkspaceState } from '../../records/index';
import { readWhenText, type WhenReading } from './when-text';
import { reportOf, type WhenMode, type WhenValue } from './when-value';

// The When picker's own state: what is typed, which mode it is in, which day is being previewed and which month
// the calendar shows. The value itself belongs to whoever opened the picker; changes leave through `report`.

export interface WhenPickerInput {
  readonly value: () => WhenValue;
  readonly today: () => string;
  readonly state?: () => WorkspaceState | undefined;
  readonly mode?: WhenMode;
  readonly report: (value: WhenValue) => void;
}

export interface PreviewedPlan {
  readonly day?: string;
  readonly time?: string;
}

export class WhenPickerState {
  #text = $state('');
  #mode = $state<WhenMode>('when');
  #hovered = $state<{ day: string | null } | null>(null);
  #month = $state('');
  readonly #input: WhenPickerInput;

  constructor(input: WhenPickerInput) {
    this.#input = input;
    this.#mode = input.mode ?? 'when';
    this.#month = (input.value().day ?? input.today()).slice(0, 7);
  }

  get text(): string {
    return this.#text;
  }

  get mode(): WhenMode {
    return this.#mode;
  }

  get month(): string {
    return this.#month;
  }

  get reading(): WhenReading | null {
    const state = this.#input.state?.();
    return readWhenText(this.#text, this.#input.value(), this.#mode, {
      today: this.#input.today(),
      ...(state ? { state } : {}),
    });
  }

  /** The plan being looked at: what is typed, else the day under the pointer or focus, else the value's. */
  get previewed(): PreviewedPlan {
    const reading = this.reading;
    if (reading?.ok) return { ...planOf(reading.value) };
    const value = this.#input.value();
    if (this.#hovered) {
      const day = this.#hovered.day;
      return day ? { day, ...(value.time ? { time: value.time } : {}) } : {};
    }
    return planOf(value);
  }

  type(text: string): void {
    this.#text = text;
  }

  /** Applies what is typed; true when it was a date. */
  apply(): boolean {
    const reading = this.reading;
    if (!reading?.ok) return false;
    this.#input.report(reportOf(reading.value));
    this.#text = '';
    return true;
  }

  /** Escape in the field: forgets the text and goes back from reminder mode. */
  clear(): void {
    this.#text = '';
    this.#mode = 'when';
  }

  customReminder(): void {
    this.#text = '';
    this.#mode = 'reminder';
  }

  hover(day: string | null): void {
    this.#hovered = { day };
  }

  leave(): void {
    this.#hovered = null;
  }

  stepMonth(month: string): void {
    this.#month = month;
  }

  /** A picked day keeps the time; no day clears the time too. */
  pickDay(day: string | null): void {
    const value = this.#input.value();
    this.#hovered = null;
    this.#input.report(reportOf(day ? { ...value, day } : unplanned(value)));
  }

  removeTime(): void {
    const value = this.#input.value();
    this.#input.report(reportOf({ ...unplanned(value), ...(value.day ? { day: value.day } : {}) }));
  }

  set(value: WhenValue): void {
    this.#input.report(reportOf(value));
  }
}

function planOf(value: WhenValue): PreviewedPlan {
  return {
    ...(value.day ? { day: value.day } : {}),
    ...(value.day && value.time ? { time: value.time } : {}),
  };
}

/** The value without day, time and duration. */
function unplanned(value: WhenValue): WhenValue {
  return {
    ...(value.reminder ? { reminder: value.reminder } : {}),
    ...(value.repeat ? { repeat: value.repeat } : {}),
  };
}
