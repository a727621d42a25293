// The layout of one workspace app: focus mode, the sidebar on wide layouts and on phones, the settings screen
// and the sidebar's mode. Focus mode and the wide sidebar flag are preferences; the rest starts fresh.

export const SIDEBAR_MODES = [
  'recordings',
  'bookmarks',
  'folders',
  'recent',
  'archive',
  'trash',
] as const;
export type SidebarMode = (typeof SIDEBAR_MODES)[number];

export const SIDEBAR_HEADINGS: Readonly<Record<SidebarMode, string>> = {
  recordings: 'Recordings',
  bookmarks: 'Bookmarks',
  folders: 'Folders',
  recent: 'Recent',
  archive: 'Archive',
  trash: 'Trash',
};

/** The sidebar's accessible label, whatever its mode. */
export const SIDEBAR_LABEL = 'Voice recordings';

export const FOCUS_PREF = 'vandu.focus';
export const SIDEBAR_PREF = 'vandu.sidebar';

export interface LayoutPorts {
  readonly getPref: (key: string) => unknown;
  /** Stores a preference; a failure is ignored and the layout keeps working from memory. */
  readonly setPref: (key: string, value: unknown) => Promise<void> | void;
  readonly phone: () => boolean;
  /** Closes the settings screen (returning the focus where it was). */
  readonly closeSettings: () => void;
}

export class LayoutState {
  focus = $state(false);
  sidebar = $state(true);
  phoneSidebar = $state(false);
  settingsOpen = $state(false);
  mode = $state<SidebarMode>('recordings');

  readonly #ports: LayoutPorts;

  readonly sidebarOpen = $derived.by(() =>
    this.#ports.phone() ? this.phoneSidebar : this.sidebar,
  );
  readonly sidebarVisible = $derived(!this.settingsOpen && !this.focus && this.sidebarOpen);

  constructor(ports: LayoutPorts) {
    this.#ports = ports;
    this.focus = ports.getPref(FOCUS_PREF) === true;
    this.sidebar = ports.getPref(SIDEBAR_PREF) !== false;
  }

  /** The sidebar shows the plain recordings library. */
  get recordingsShown(): boolean {
    return this.sidebarVisible && this.mode === 'recordings';
  }

  setFocus(flag: boolean): void {
    this.focus = flag;
    this.#store(FOCUS_PREF, flag);
  }

  setSidebar(flag: boolean): void {
    if (this.#ports.phone()) {
      this.phoneSidebar = flag;
      return;
    }
    this.sidebar = flag;
    this.#store(SIDEBAR_PREF, flag);
  }

  toggleFocus(): void {
    const leaving = this.focus;
    this.setFocus(!leaving);
    if (leaving && this.#ports.phone()) this.phoneSidebar = false;
  }

  toggleSidebar(): void {
    if (this.sidebarVisible) {
      this.setSidebar(false);
      return;
    }
    this.showSidebar();
  }

  showSidebar(): void {
    if (this.settingsOpen) this.#ports.closeSettings();
    if (this.focus) this.setFocus(false);
    this.setSidebar(true);
  }

  /** After an entry of the sidebar was chosen: on phones the sidebar makes room for the page. */
  picked(): void {
    if (this.#ports.phone()) this.phoneSidebar = false;
  }

  #store(key: string, value: unknown): void {
    try {
      void Promise.resolve(this.#ports.setPref(key, value)).catch(() => {});
    } catch {
      // Stored or not, the layout has changed.
    }
  }
}
