// When a reminder entry fires is read in the records layer, where every feature that shows reminders finds it.
export { DAY_START, effectiveMoment, reminderMoment } from '../../records/index';
