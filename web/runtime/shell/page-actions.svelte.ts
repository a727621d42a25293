// The actions of the page on screen, shown in the page bar. A page publishes its list under its own name and
// removes it when it leaves; only the current owner may clear the list.

export interface PageAction {
  readonly id: string;
  readonly label: string;
  readonly icon?: string;
  readonly kind: 'primary' | 'secondary' | 'menu';
  /** Key combination shown with the label. */
  readonly kbd?: string;
  /** True, or the reason shown instead of the label. */
  readonly disabled?: boolean | string;
  readonly danger?: boolean;
  readonly checked?: boolean;
  readonly separator?: boolean;
  readonly run?: () => unknown;
}

export class PageActions {
  owner = $state<string | null>(null);
  actions = $state.raw<readonly PageAction[]>([]);

  publish(owner: string, actions: readonly PageAction[]): void {
    this.owner = owner;
    this.actions = actions;
  }

  clear(owner: string): void {
    if (this.owner !== owner) return;
    this.owner = null;
    this.actions = [];
  }

  /** Buttons on wide layouts: the secondary actions, then the primary one. */
  get buttons(): readonly PageAction[] {
    return [
      ...this.actions.filter((action) => action.kind === 'secondary'),
      ...this.actions.filter((action) => action.kind === 'primary'),
    ];
  }

  /** The "more" menu: on phones the primary and secondary actions first, then the menu actions. */
  menu(phone: boolean): readonly PageAction[] {
    const menuActions = this.actions.filter((action) => action.kind === 'menu');
    if (!phone) return menuActions;
    const first = this.actions.filter((action) => action.kind !== 'menu');
    return [...first, ...menuActions];
  }
}

/** The page actions of the document. */
export const pageActions = new PageActions();
