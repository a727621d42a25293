import {
  collapseActivity,
  mergeActivity,
  type ActivityEntry,
  type ActivityLine,
} from '../../records/index';

/** Reads the newest activity of one subject (the vault returns the newest ten, newest first). */
export type ActivityLoader = (subject: string) => Promise<readonly ActivityEntry[]>;

// The loaded lines of one record's Activity section. A reload that is overtaken by a later one is dropped, so a
// slow answer for an old state never replaces a newer one.

export class ActivitySectionState {
  lines = $state<ActivityLine[]>([]);
  expanded = $state(false);
  failed = $state(false);
  private generation = 0;

  async load(subjects: readonly string[], loader: ActivityLoader): Promise<void> {
    this.generation += 1;
    const mine = this.generation;
    try {
      const lists = await Promise.all(subjects.map((subject) => loader(subject)));
      if (mine !== this.generation) return;
      this.lines = collapseActivity(mergeActivity(lists));
      this.failed = false;
    } catch {
      if (mine !== this.generation) return;
      // Activity is a convenience; a failed read shows nothing rather than an error on every page.
      this.lines = [];
      this.failed = true;
    }
  }

  toggle(): void {
    this.expanded = !this.expanded;
  }
}
