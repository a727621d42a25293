// @vitest-environment jsdom
import fc from 'fast-check';
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { anyMarkdown } from '../markdown/testing/markdown-arbitrary';
import type { MarkdownEnvironment } from './environment';
import Markdown from './Markdown.svelte';
import type { ResolvedReference } from './references';

afterEach(() => cleanup());

const KNOWN: Record<string, ResolvedReference> = {
  'page:plan': { id: 'note:plan', href: '#/notes/plan', title: 'Plan', short: 'Plan' },
  'person:ana': { id: 'person:ana', href: '#/people/ana', title: 'Ana Novak', short: 'Ana' },
  'tag:garden': { id: 'project:g', href: '#/projects/garden', title: 'Garden', short: 'Garden' },
  'invoice:12/2024': {
    id: 'invoice:12',
    href: '#/invoices/12',
    title: '12/2024',
    short: '12/2024',
  },
};

function show(body: string, env: Partial<MarkdownEnvironment> = {}) {
  const full: MarkdownEnvironment = {
    resolve: (key) => KNOWN[key] ?? null,
    readOnly: false,
    ...env,
  };
  return render(Markdown, { props: { body, env: full } }).container;
}

describe('markdown rendering', () => {
  it('renders block kinds; deep headings as level 4 with their ids', () => {
    const root = show('# One\n##### Five\n\n```js\n<b>x</b>\n```\n\n---\n\n> quoted\n\n3. c\n4. d');
    expect(root.querySelector('h1')?.id).toBe('h-one');
    const deep = root.querySelector('h4');
    expect([deep?.id, deep?.textContent]).toEqual(['h-five', 'Five']);
    expect(root.querySelector('pre')?.dataset.language).toBe('js');
    expect(root.querySelector('pre code')?.textContent).toBe('<b>x</b>');
    expect(root.querySelector('hr')).not.toBeNull();
    expect(root.querySelector('blockquote p')?.textContent).toBe('quoted');
    expect(root.querySelector('ol')?.getAttribute('start')).toBe('3');
  });

  it.each<[string, string, boolean]>([
    ['NOTE', 'Note', false],
    ['WARNING', 'Warning', true],
    ['TIP', 'Tip', false],
    ['IMPORTANT', 'Important', false],
    ['CAUTION', 'Caution', true],
    ['CONTRADICTION', 'Contradiction', true],
    ['CUSTOM', 'CUSTOM', false],
  ])('labels a %s callout "%s"', (kind, label, warning) => {
    const root = show(`> [!${kind.toLowerCase()}] The title\n> body`);
    const box = root.querySelector('aside.callout');
    expect(box?.querySelector('.callout-label')?.textContent).toBe(label);
    expect(box?.classList.contains('warning')).toBe(warning);
    expect([...(box?.querySelectorAll('p') ?? [])].map((p) => p.textContent)).toEqual([
      'The title',
      'body',
    ]);
  });

  it('aligns table cells by column and marks short numeric body cells', () => {
    const root = show(
      '| a | b | c |\n|:-|:-:|--:|\n| 12 € | x | 123456789012345678901234567890123 |',
    );
    expect([...root.querySelectorAll('th')].map((cell) => cell.className.trim())).toEqual([
      expect.stringContaining('align-left'),
      expect.stringContaining('align-center'),
      expect.stringContaining('align-right'),
    ]);
    const cells = [...root.querySelectorAll('td')];
    expect(cells.map((cell) => cell.classList.contains('numeric'))).toEqual([true, false, false]);
  });

  it('shows live task boxes that flip their own source line', async () => {
    const toggleTask = vi.fn();
    const root = show('intro\n\n- [ ] open\n- [X] done', { toggleTask });
    expect(root.querySelector('ul')?.classList.contains('task-list')).toBe(true);
    const boxes = screen.getAllByRole('checkbox', { name: 'Toggle' });
    expect(boxes.map((box) => box.getAttribute('aria-checked'))).toEqual(['false', 'true']);
    expect(root.querySelector('li.checked')?.textContent).toContain('done');
    await fireEvent.click(boxes[1] as HTMLElement);
    expect(toggleTask).toHaveBeenCalledWith(3);
  });

  it('disables task boxes when read-only', () => {
    show('- [ ] open', { readOnly: true, toggleTask: vi.fn() });
    expect(screen.getByRole('checkbox', { name: 'Toggle' }).hasAttribute('disabled')).toBe(true);
  });

  it('opens external links in a new context without opener or referrer; internal links stay', () => {
    const root = show('[ext](https://x.si) [in](#/inbox) [mail](mailto:a@b.si)');
    const [external, internal, mail] = [...root.querySelectorAll('a')];
    expect(external?.getAttribute('target')).toBe('_blank');
    expect(external?.getAttribute('rel')).toBe('noopener noreferrer');
    expect(external?.getAttribute('referrerpolicy')).toBe('no-referrer');
    expect(internal?.getAttribute('href')).toBe('#/inbox');
    expect(internal?.hasAttribute('target')).toBe(false);
    expect(mail?.getAttribute('href')).toBe('mailto:a@b.si');
  });

  it('links resolved references to their records', () => {
    const root = show('[[plan]] [[Plan|the plan]] @ana #garden 12/2024');
    const links = [...root.querySelectorAll('a.ref')].map((a) => [
      a.textContent,
      a.getAttribute('href'),
    ]);
    expect(links).toEqual([
      ['Plan', '#/notes/plan'],
      ['the plan', '#/notes/plan'],
      ['@Ana', '#/people/ana'],
      ['Garden', '#/projects/garden'],
      ['12/2024', '#/invoices/12'],
    ]);
  });

  it.each<[string, string, string[]]>([
    ['[[Road map]]', 'Road map', ["Create note 'Road map'"]],
    ['[[Road map|the road]]', 'the road', ["Create note 'Road map'"]],
    ['@živa', '@živa', ["Create person 'Živa'"]],
    ['#home', '#home', ["Create project 'Home'", "Create place 'Home'"]],
  ])('offers to create what %s names', async (body, shown, offers) => {
    const offer = vi.fn();
    show(body, { offer });
    await fireEvent.click(screen.getByRole('button', { name: shown }));
    expect(offer).toHaveBeenCalledOnce();
    expect(offer.mock.calls[0]?.[0].map((entry: { label: string }) => entry.label)).toEqual(offers);
  });

  it('shows unresolved references and invoices as plain text when read-only', () => {
    const root = show('[[Road map]] @zoe #home 3/2025', { readOnly: true });
    expect(root.querySelector('button, a')).toBeNull();
    expect(root.textContent?.trim()).toBe('Road map @zoe #home 3/2025');
  });

  it('shows markup in a body as text', () => {
    const root = show(
      '<script>alert(1)</script>\n\n<img src=x onerror="alert(1)"> [x](javascript:alert%281%29) ![i](file:///etc/passwd)',
    );
    expect(root.querySelector('script, img')).toBeNull();
    expect(root.querySelector('a')).toBeNull();
    expect(root.textContent).toContain('<script>alert(1)</script>');
    expect(root.textContent).toContain('<img src=x onerror="alert(1)">');
  });

  it('renders random and mutated bodies into known elements with allowed addresses only', () => {
    const allowed = new Set([
      'DIV',
      'P',
      'H1',
      'H2',
      'H3',
      'H4',
      'HR',
      'PRE',
      'CODE',
      'BLOCKQUOTE',
      'ASIDE',
      'UL',
      'OL',
      'LI',
      'BUTTON',
      'SPAN',
      'TABLE',
      'THEAD',
      'TBODY',
      'TR',
      'TH',
      'TD',
      'BR',
      'STRONG',
      'EM',
      'DEL',
      'A',
    ]);
    fc.assert(
      fc.property(anyMarkdown, fc.boolean(), (body, readOnly) => {
        const root = show(body, { readOnly });
        for (const element of root.querySelectorAll('*')) {
          expect(allowed).toContain(element.tagName);
          for (const attribute of element.attributes) expect(attribute.name).not.toMatch(/^on/i);
          if (element.tagName === 'A')
            expect(element.getAttribute('href')).toMatch(/^(?:#\/|https?:|mailto:)/i);
        }
        cleanup();
      }),
      { numRuns: 80, seed: 20261214 },
    );
  }, 60_000);
});
