import { describe, expect, it } from 'vitest';
import { OpError, type StoredRecord } from '../../records/index';
import { ALEX, GARDEN, HOME, todo } from '../testing/workspace';
import { todoPatch, type TodoFields } from './todo-patch';

const plain = todo('01plain', 'Plain', {
  task: { status: 'todo', done: null, day: '2026-10-22', rank: 'a0V', duration: 45 },
});
const timed = todo('01timed', 'Timed', {
  task: { status: 'doing', done: null },
  time: {
    start: '2026-10-21T09:30:00',
    end: '2026-10-21T10:30:00',
    allDay: false,
    source: 'orbo',
    uid: 'u1',
  },
  reminders: [
    {
      key: 'k9',
      offset: -30,
      from: 'start',
      label: 'Soon',
      by: 'tamsel@desk',
      fired: '2026-10-21T09:00:00',
    },
    { key: 'r2', at: '2026-10-20T12:00:00' },
  ],
  links: { people: [ALEX], project: GARDEN, about: 'item:rec', aboutAt: 5000 },
});

describe('todoPatch', () => {
  it.each<[string, StoredRecord, TodoFields, Record<string, unknown>]>([
    ['the text only', plain, { text: 'New' }, { title: 'New' }],
    [
      'a time on a day-only todo moves the day into a time facet',
      plain,
      { time: '17:00' },
      {
        task: { status: 'todo', done: null, rank: 'a0V', duration: 45 },
        time: {
          source: 'orbo',
          start: '2026-10-22T17:00:00',
          end: '2026-10-22T17:45:00',
          allDay: false,
        },
      },
    ],
    [
      'removing the time keeps the day in the task',
      timed,
      { time: null },
      { task: { status: 'doing', done: null, day: '2026-10-21' }, time: undefined },
    ],
    [
      'a new day keeps the time facet and its own length',
      timed,
      { day: '2026-10-23' },
      {
        task: { status: 'doing', done: null },
        time: {
          start: '2026-10-23T09:30:00',
          end: '2026-10-23T10:30:00',
          allDay: false,
          source: 'orbo',
          uid: 'u1',
        },
      },
    ],
    [
      'no day removes the schedule',
      plain,
      { day: null },
      { task: { status: 'todo', done: null, rank: 'a0V', duration: 45 }, time: undefined },
    ],
    [
      'done sets the status',
      plain,
      { done: '2026-10-20T10:00:00' },
      {
        task: {
          status: 'done',
          done: '2026-10-20T10:00:00',
          day: '2026-10-22',
          rank: 'a0V',
          duration: 45,
        },
      },
    ],
    [
      'a reminder keeps its key, label and author, and the relative origin',
      timed,
      { reminder: { offset: -60 }, fired: null },
      {
        reminders: [
          { offset: -60, from: 'start', key: 'k9', label: 'Soon', by: 'tamsel@desk' },
          { key: 'r2', at: '2026-10-20T12:00:00' },
        ],
      },
    ],
    [
      'an absolute reminder drops the relative origin',
      timed,
      { reminder: { at: '2026-10-21T08:00:00' } },
      {
        reminders: [
          {
            at: '2026-10-21T08:00:00',
            key: 'k9',
            label: 'Soon',
            by: 'tamsel@desk',
            fired: '2026-10-21T09:00:00',
          },
          { key: 'r2', at: '2026-10-20T12:00:00' },
        ],
      },
    ],
    [
      'no reminder drops the first entry',
      timed,
      { reminder: null },
      { reminders: [{ key: 'r2', at: '2026-10-20T12:00:00' }] },
    ],
    [
      'a first reminder is r1',
      plain,
      { reminder: { offset: -15 } },
      { reminders: [{ offset: -15, key: 'r1' }] },
    ],
    ['the last reminder removes the list', plain, { reminder: null }, { reminders: undefined }],
    [
      'a place context keeps the own project',
      timed,
      { context: HOME },
      { links: { people: [ALEX], project: GARDEN, place: HOME, about: 'item:rec', aboutAt: 5000 } },
    ],
    [
      'a new subject drops the position in the old one',
      timed,
      { about: 'note:other' },
      { links: { people: [ALEX], project: GARDEN, about: 'note:other' } },
    ],
    ['empty links are removed', plain, { people: [] }, { links: undefined }],
  ])('%s', (_name, item, fields, patch) => {
    expect(todoPatch(item, fields)).toEqual(patch);
  });

  it('refuses to plan an event of an outside calendar', () => {
    const external = todo('01ext', 'Standup', {
      task: { status: 'todo', done: null },
      time: {
        start: '2026-10-21T09:00:00',
        end: '2026-10-21T09:15:00',
        allDay: false,
        source: 'google',
      },
    });
    const refuse = () => todoPatch(external, { day: '2026-10-22' });
    expect(refuse).toThrow(OpError);
    expect(refuse).toThrow('This event comes from Google Calendar. Change it there.');
    expect(todoPatch(external, { text: 'Daily standup' })).toEqual({ title: 'Daily standup' });
  });
});
