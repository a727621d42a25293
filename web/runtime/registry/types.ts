import type { Component } from 'svelte';
import type { FeatureDefinition, StoredRecord, WorkspaceState } from '../../records/index';

// What features contribute to the user-interface registry. Components are always behind loaders so that a page,
// sheet or section costs nothing until it is shown.

/** A module whose default export is a component, as a dynamic import of a `.svelte` file returns it. */
export interface ComponentModule<Props extends Record<string, unknown>> {
  readonly default: Component<Props>;
}

export type ComponentLoader<Props extends Record<string, unknown>> = () => Promise<
  ComponentModule<Props>
>;

/** What the object page, sheets and action providers know about where a record is shown. */
export interface ObjectContext {
  readonly state?: WorkspaceState;
  readonly today?: string;
  readonly now?: string;
  readonly [key: string]: unknown;
}

/** What the router outlet gives a page component. */
export type PageProps = {
  params: Readonly<Record<string, string>>;
  query: URLSearchParams;
};
export type PageLoader = ComponentLoader<PageProps>;

/** What the sheet host gives a sheet component. */
export type SheetProps = {
  args: Readonly<Record<string, string>>;
  close: () => void;
  restore?: unknown;
};
export type SheetLoader = ComponentLoader<SheetProps>;

/** The sheet part the item sheet ends its Reminders facet with, registered by the feature that adds reminders. */
export const ADD_REMINDER_ROW = 'reminder-add';

/** What the shell's floating quick add on phones shows in its sheet, registered by the feature that adds todos;
 *  it is given `close` to call once the todo is added. */
export const FLOATING_QUICK_ADD = 'quick-add-floating';

/** What the object page gives a section component. */
export type SectionProps = {
  record: StoredRecord;
  context: ObjectContext;
};

export type SectionLoader = ComponentLoader<SectionProps>;

export interface SectionRecord {
  readonly key: string;
  readonly order: number;
  readonly label: string;
  readonly load: SectionLoader;
  readonly when?: (record: StoredRecord, context: ObjectContext) => boolean;
}

export interface ActionRecord {
  readonly id: string;
  readonly label: string;
  /** "menu" for entries of the page's menu. */
  readonly kind?: string;
  readonly icon?: string;
  readonly run: (record: StoredRecord, context: ObjectContext) => unknown;
}

export type ActionProvider = (
  record: StoredRecord,
  context: ObjectContext,
) => readonly ActionRecord[];

export type ActionLoader = () => Promise<ActionProvider>;

export interface CommandRecord {
  readonly id: string;
  readonly label: string;
  readonly group?: string;
  readonly icon?: string;
  readonly kbd?: string;
  readonly keywords?: string;
  readonly when?: (context: ObjectContext) => boolean;
  readonly run: (context: ObjectContext) => unknown;
}

export interface FooterRecord {
  readonly key: string;
  readonly order: number;
  readonly row: string;
  readonly load: ComponentLoader<Record<string, unknown>>;
}

/** A settings panel, an importer: keyed by `key`; their Parts give the rest. */
export interface KeyedRecord {
  readonly key: string;
  readonly [field: string]: unknown;
}

/** A drop or file target: keyed by `id`. */
export interface IdentifiedRecord {
  readonly id: string;
  readonly [field: string]: unknown;
}

export interface SidebarEntry {
  readonly key: string;
  readonly label: string;
  readonly icon?: string;
  readonly href: string;
  readonly order: number;
  readonly kbd?: string;
  readonly badge?: (state: WorkspaceState, today: string) => number | string | null;
}

/** A value computed from the workspace state and the time, read through `registry.value`. */
export type DeriveFunction = (state: WorkspaceState, now: string) => unknown;

/** Where a feature keeps its rows for an inbox page; nothing in this build shows one. */
export type InboxRowLoader = ComponentLoader<Record<string, unknown>>;
export type FolderView = Component<Record<string, unknown>>;

/**
 * The user-interface side of a feature. The boot registers `sidebar` itself and then calls `register` under the
 * unit named after the feature; `register` must not register the sidebar entries again.
 */
export interface UiUnit {
  readonly feature: FeatureDefinition;
  readonly name: string;
  readonly icon: string;
  readonly sidebar: readonly SidebarEntry[];
  readonly register: (registry: UiRegistration) => void;
}

/** The registry as a unit sees it while registering. */
export interface UiRegistration {
  page(key: string, loader: PageLoader): void;
  sheet(key: string, loader: SheetLoader): void;
  block(key: string, value: unknown): void;
  inboxRow(key: string, loader: InboxRowLoader): void;
  folderView(key: string, view: FolderView): void;
  terminal(key: string, value: unknown): void;
  backend(key: string, value: unknown): void;
  derive(key: string, derive: DeriveFunction): void;
  command(record: CommandRecord): void;
  settings(record: KeyedRecord): void;
  importer(record: KeyedRecord): void;
  dropTarget(record: IdentifiedRecord): void;
  fileTarget(record: IdentifiedRecord): void;
  footer(record: FooterRecord): void;
  section(type: string, section: SectionRecord): void;
  actions(type: string, provider: ActionProvider): void;
  actionsLazy(type: string, loader: ActionLoader): void;
  sidebar(entries: readonly SidebarEntry[]): void;
}
