// The parsed form of a note body: plain objects, so they can be compared in tests, cached and rendered without
// ever turning the body back into markup.

export type Inline =
  | { readonly kind: 'text'; readonly text: string }
  | { readonly kind: 'br' }
  | { readonly kind: 'code'; readonly text: string }
  | { readonly kind: 'strong'; readonly content: readonly Inline[] }
  | { readonly kind: 'em'; readonly content: readonly Inline[] }
  | { readonly kind: 'del'; readonly content: readonly Inline[] }
  | {
      readonly kind: 'link';
      readonly href: string;
      readonly external: boolean;
      readonly content: readonly Inline[];
    }
  | {
      readonly kind: 'wikilink';
      readonly target: string;
      readonly label?: string;
      readonly key: string;
    }
  | { readonly kind: 'mention'; readonly handle: string; readonly key: string }
  | { readonly kind: 'tag'; readonly tag: string; readonly key: string }
  | {
      readonly kind: 'invoice';
      readonly number: number;
      readonly year: number;
      readonly raw: string;
      readonly key: string;
    };

export type InlineKind = Inline['kind'];

export type Alignment = 'left' | 'right' | 'center' | null;

export interface ListItem {
  /** null for a plain item, else whether its task box is ticked. */
  readonly checked: boolean | null;
  readonly content: readonly Inline[];
  readonly children: readonly Block[];
  /** The item's line in the body (0-based, after line ends were made LF), so its task box can be flipped. */
  readonly line: number;
}

export type Block =
  | {
      readonly kind: 'heading';
      readonly level: 1 | 2 | 3 | 4 | 5 | 6;
      readonly content: readonly Inline[];
      readonly id: string;
    }
  | { readonly kind: 'p'; readonly content: readonly Inline[] }
  | { readonly kind: 'hr' }
  | { readonly kind: 'code'; readonly language: string; readonly text: string }
  | { readonly kind: 'quote'; readonly blocks: readonly Block[] }
  | {
      readonly kind: 'callout';
      /** Upper-case, as written after "[!". */
      readonly callout: string;
      readonly title: readonly Inline[];
      readonly blocks: readonly Block[];
    }
  | {
      readonly kind: 'list';
      readonly ordered: boolean;
      readonly start: number;
      readonly items: readonly ListItem[];
    }
  | {
      readonly kind: 'table';
      readonly align: readonly Alignment[];
      readonly head: readonly (readonly Inline[])[];
      readonly rows: readonly (readonly (readonly Inline[])[])[];
    };

export type BlockKind = Block['kind'];

export interface ParseOptions {
  /** Text from outside the vault: no wiki links, mentions, tags or invoice references, no internal addresses. */
  readonly foreign?: boolean;
}
